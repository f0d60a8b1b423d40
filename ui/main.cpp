// Vortelin: animates the electric field lines of a Hertzian dipole.

#include "engine/Tables.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
    BuildTables();
    TApplication application(argc, argv);
    TMain Main;
    Main.show();
    return application.exec();
}

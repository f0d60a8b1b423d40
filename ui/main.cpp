// Vortelin: animates the electric field lines of a Hertzian dipole.

#include "engine/Tables.h"
#include "platform/SignalCleanup.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
    BuildTables();
    // An export cut short by SIGINT or SIGTERM leaves no temporary file behind.
    InstallSignalCleanup();
    TApplication application(argc, argv);
    TMain Main;
    Main.show();
    return application.exec();
}

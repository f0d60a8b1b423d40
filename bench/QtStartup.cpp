// What any renderer drawing through Qt pays before its first frame, as a process: Qt loaded, an
// offscreen application made, one grid label written with the grid's pen and font on a
// picture of the default size. bench/table.py sets the renderer's time beside it.

#include <QGuiApplication>

#include "qt/Canvas.h"
#include "qt/PolarGridPainter.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    TImage image(400, 400);
    UseGridPenAndFont(image.Canvas());
    image.Canvas().TextOut(0, 0, "0.125");
    return 0;
}

// vortelin-render: frames, an animated GIF and the traced lines without a window.
#include <QGuiApplication>
#include <iostream>

#include "tools/render/Renderer.h"

int main(int argc, char** argv) {
    // Needs no display: the pictures are drawn into memory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunRenderer(arguments, std::cout, std::cerr);
}

// vortelin-render: frames, an animated GIF and the traced lines without a window.
#include <QGuiApplication>
#include <iostream>

#include "languages/Language.h"
#include "platform/SignalCleanup.h"
#include "tools/render/Renderer.h"

namespace {

QtMessageHandler QtDefaultHandler = nullptr;

// Without a desktop session Qt warns that it has no runtime folder; a command-line tool's
// stderr is for its own messages, so that one notice is dropped.
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    QtDefaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    QtDefaultHandler = qInstallMessageHandler(FilterQtMessages);
    // Unfinished output files go when the run is interrupted.
    InstallSignalCleanup();
    // Needs no display: the pictures are drawn into memory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    UseLanguage(SystemLanguage());
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunRenderer(arguments, std::cout, std::cerr);
}

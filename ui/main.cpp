// Vortelin: animates the electric field lines of a Hertzian dipole.

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "engine/Tables.h"
#include "languages/Language.h"
#include "platform/SignalCleanup.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/WindowCommandLine.h"

namespace {

constexpr int ExitBadUsage = 2;

std::string Usage() {
    return WindowUsage(ShownUtf8);
}

bool Asks(const std::vector<std::string>& arguments, const char* option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

// --help and --version print without reaching the window system, so they work with no display.
int PrintInformation(int argc, char** argv, bool help) {
    QCoreApplication application(argc, argv);
    UseLanguage(SystemLanguage());
    std::cout << (help ? Usage() : std::string("vortelin ") + VORTELIN_VERSION + "\n")
              << std::flush;
    return std::cout ? 0 : 1;
}

std::vector<std::string> ArgumentsLeftByQt() {
    const QStringList all = QCoreApplication::arguments();
    std::vector<std::string> arguments;
    for (qsizetype i = 1; i < all.size(); ++i) {
        arguments.push_back(QFile::encodeName(all[i]).toStdString());
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> given(argv + 1, argv + argc);
    if (Asks(given, "--help")) return PrintInformation(argc, argv, true);
    if (Asks(given, "--version")) return PrintInformation(argc, argv, false);

    BuildTables();
    // An export cut short by SIGINT or SIGTERM leaves no temporary file behind.
    InstallSignalCleanup();
    TApplication application(argc, argv);
    // Read once Qt has taken its own options (-platform NAME and the like) out.
    const TWindowLaunch launch = ReadWindowCommandLine(ArgumentsLeftByQt());
    switch (launch.Action) {
        case TWindowLaunch::TAction::BadUsage:
            std::cerr << "vortelin: " << launch.Message << "\n\n" << Usage();
            return ExitBadUsage;
        case TWindowLaunch::TAction::BadFile:
            std::cerr << "vortelin: " << launch.Message << '\n';
            return ExitBadUsage;
        case TWindowLaunch::TAction::Help:
        case TWindowLaunch::TAction::Version:
        case TWindowLaunch::TAction::Open:
            break;
    }
    const TLaunchSettings& settings = launch.Settings.Settings;
    if (!settings.Language.empty()) UseLanguage(LanguageNamed(settings.Language));
    TMain Main;
    Main.show();
    Main.Launch(launch);
    return application.exec();
}

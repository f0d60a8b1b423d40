#include "ui/Application.h"

#include <exception>

#include "languages/Language.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramIcon.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(Title));
    // Docks and task bars find the installed desktop entry, with its name and icon, by this.
    setDesktopFileName(QStringLiteral(VORTELIN_APP_ID));
    setWindowIcon(ProgramIcon());
    UseLanguage(SystemLanguage());
}

QString TApplication::ShownTitle() {
    return tr(Title);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowUncaughtError(activeWindow(), QString::fromStdString(error.what()));
    }
    return true;
}

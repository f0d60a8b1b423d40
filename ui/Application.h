#pragma once
// The application object: its title, its icon, and the last stop for errors that an event handler
// lets through.

#include <QApplication>

class TApplication : public QApplication {
    Q_OBJECT

  public:
    // The application's name, the same in every language: window systems know the program by
    // it. ShownTitle is the name as the user reads it, in the chosen language.
    static constexpr const char* Title = QT_TRANSLATE_NOOP("TApplication", "Animazione Vortelin");
    static QString ShownTitle();

    // Shows every text in the language the environment asks for.
    TApplication(int& argc, char** argv);

    // Delivers the event; an error that escapes its handler is shown in a box captioned with the
    // application's title, its message followed by a full stop, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;
};

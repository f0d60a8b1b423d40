#pragma once
// The application object: its title, its icon, and the last stop for errors that an event handler
// lets through.

#include <QApplication>

class TApplication : public QApplication {
    Q_OBJECT

  public:
    static constexpr const char* Title = "Animazione Vortelin";

    TApplication(int& argc, char** argv);

    // Delivers the event; an error that escapes its handler is shown in a box captioned with the
    // application's title, its message followed by a full stop, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;
};

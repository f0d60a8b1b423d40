#pragma once
// The program's error boxes: the error icon, a caption, a text and one "OK" button that Enter and
// Escape press too. Modal; each returns when its box is closed.

#include <QString>

class QWidget;
struct TFailure;

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text);

// A parameter that failed its check, captioned "Error".
void ShowCheckError(QWidget* parent, const QString& text);

// An error that a handler caught: "Errore: " and the error's message, captioned "Error".
void ShowHandlerError(QWidget* parent, const QString& message);

// Why the program cannot go on (a run's set-up, the launch settings), as the start button shows
// it: the failure's text (FailureText), captioned "Error".
void ShowFailure(QWidget* parent, const TFailure& failure);

// An error that no handler caught: its message and a full stop, captioned with the program's name.
void ShowUncaughtError(QWidget* parent, const QString& message);

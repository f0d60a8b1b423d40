/*
 * Shows the program's modal error boxes: a caught message is wrapped as a failure, turned into
 * text, given the caption and shown, each function calling the next, while uncaught errors go
 * straight to the box.
 */
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "languages/Language.h"
#include "params/Failure.h"
#include "ui/Application.h"

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text) {
    // NoButton keeps Qt from adding a standard button, whose caption Qt would choose itself.
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton, parent);
    // The only button is also the escape button, so Escape closes the box like Enter.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void ShowCheckError(QWidget* parent, const QString& text) {
    ShowErrorBox(parent, QCoreApplication::translate("MessageBoxes", "Error"), text);
}

void ShowHandlerError(QWidget* parent, const QString& message) {
    ShowFailure(parent, CaughtError(message.toStdString()));
}

void ShowFailure(QWidget* parent, const TFailure& failure) {
    ShowCheckError(parent, QString::fromStdString(FailureText(failure, ShownUtf8)));
}

void ShowUncaughtError(QWidget* parent, const QString& message) {
    // The full stop is added unconditionally: "Disk full" shows as "Disk full.", so a message
    // already ending in one would show two.
    ShowErrorBox(parent, TApplication::ShownTitle(), message + QLatin1Char('.'));
}

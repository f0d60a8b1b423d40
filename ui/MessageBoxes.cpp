#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::NoButton, parent);
    // The only button is also the escape button, so Escape closes the box like Enter.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void ShowCheckError(QWidget* parent, const QString& text) {
    ShowErrorBox(parent, QStringLiteral("Error"), text);
}

void ShowHandlerError(QWidget* parent, const QString& message) {
    ShowCheckError(parent, QStringLiteral("Errore: ") + message);
}

void ShowUncaughtError(QWidget* parent, const QString& message) {
    ShowErrorBox(parent, QApplication::applicationName(), message + QLatin1Char('.'));
}

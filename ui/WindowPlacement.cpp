/*
 * Centres a window's size within the screen's available geometry, which leaves out reserved areas
 * such as taskbars.
 */
#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

void CenterOnScreen(QWidget& window) {
    const QRect screenArea = window.screen()->availableGeometry();
    QRect client(QPoint(0, 0), window.size());
    client.moveCenter(screenArea.center());
    window.move(client.topLeft());
}

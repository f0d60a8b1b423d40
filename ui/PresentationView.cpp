#include "ui/PresentationView.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>
#include <QScreen>
#include <algorithm>

#include "qt/Canvas.h"

TPresentationView::TPresentationView(const TImage& image, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), FImage(image) {
    setWindowTitle(owner->windowTitle());
    // Every pixel is painted here: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
}

int TPresentationView::SideOn(const QScreen& screen) {
    const QSize size = screen.geometry().size();
    return qRound(std::min(size.width(), size.height()) * screen.devicePixelRatio());
}

void TPresentationView::ShowOn(QScreen& screen) {
    setScreen(&screen);
    // Without a window manager to make it full screen, the geometry alone still covers it.
    setGeometry(screen.geometry());
    showFullScreen();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void TPresentationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& picture = FImage.Picture();
    const double ratio = devicePixelRatioF();
    // The picture's pixels are the device's own, centred.
    const QSizeF shown(picture.width() / ratio, picture.height() / ratio);
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                        shown);
    // Only the bars beside the picture: filling under it too would cost a screen's worth of
    // pixels a frame.
    const QRect covered(QPoint(qCeil(target.left()), qCeil(target.top())),
                        QPoint(qFloor(target.right()) - 1, qFloor(target.bottom()) - 1));
    for (const QRect& bar : QRegion(rect()).subtracted(QRegion(covered)))
        painter.fillRect(bar, FBackground);
    painter.drawImage(target, picture, QRectF(picture.rect()));
}

void TPresentationView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            if (OnLeave) OnLeave();
            return;
        case Qt::Key_Space:
            if (OnPausePlay) OnPausePlay();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void TPresentationView::contextMenuEvent(QContextMenuEvent* event) {
    if (OnMenu) OnMenu(event->reason() == QContextMenuEvent::Mouse
                           ? event->globalPos()
                           : mapToGlobal(rect().center()));
    event->accept();
}

void TPresentationView::closeEvent(QCloseEvent* event) {
    event->accept();
    if (OnLeave) OnLeave();
}

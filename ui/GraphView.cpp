#include "ui/GraphView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "qt/Canvas.h"

TGraphView::TGraphView(const TImage& image, QSize size, QWidget* parent)
    : QWidget(parent), FImage(image) {
    setFixedSize(size);
    // Every pixel is painted from the picture: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TGraphView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& picture = FImage.Picture();
    if (picture.size() == size()) {
        painter.drawImage(event->rect(), picture, event->rect());
    } else {
        // At the screen's scale the picture's pixels are the device's own.
        painter.drawImage(QRectF(rect()), picture, QRectF(picture.rect()));
    }
}

void TGraphView::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !(event->modifiers() & Qt::ShiftModifier)) return;
    // The picture may hold the screen's device pixels: scale the point to its pixels.
    const QImage& picture = FImage.Picture();
    const QPointF at = event->position();
    emit ProbeRequested(QPointF(at.x() * picture.width() / width(),
                                at.y() * picture.height() / height()));
}

void TGraphView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    ShowFocusFrame(true);
}

void TGraphView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    ShowFocusFrame(false);
}

void TGraphView::ShowFocusFrame(bool shown) {
    QWidget& frame = *parentWidget();
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, shown ? palette.color(QPalette::Highlight) : Qt::black);
    frame.setPalette(palette);
}

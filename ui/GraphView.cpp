#include "ui/GraphView.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/Canvas.h"

TGraphView::TGraphView(const TImage& image, QWidget* parent) : QWidget(parent), FImage(image) {
    setFixedSize(image.Width(), image.Height());
    // Every pixel is painted from the picture: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGraphView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), FImage.Picture(), event->rect());
}

#pragma once
// Shows the animation's picture on screen, one picture pixel per device pixel: a picture of the
// view's size times the screen's scale fills the view. A click with Shift asks for the probe
// there. A click or Tab gives the view the focus,
// so that the picture's keys (the Right arrow steps) reach the window instead of a field; the
// frame around it (its parent's border) then takes the highlight colour.

#include <QWidget>

class TImage;

class TGraphView : public QWidget {
    Q_OBJECT

  public:
    // `size` in the window's units; `image` must outlive the view's painting. The parent is the
    // frame around the picture, whose background this view sets.
    TGraphView(const TImage& image, QSize size, QWidget* parent);

  signals:
    // Shift and the left button at `pixel`, in the picture's pixels.
    void ProbeRequested(QPointF pixel);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void ShowFocusFrame(bool shown);

    const TImage& FImage;
};

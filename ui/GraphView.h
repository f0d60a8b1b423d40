#pragma once
// Shows the animation's picture on screen, one picture pixel per device pixel: a picture of the
// view's size times the screen's scale fills the view.

#include <QWidget>

class TImage;

class TGraphView : public QWidget {
    Q_OBJECT

  public:
    // `size` in the window's units; `image` must outlive the view's painting.
    TGraphView(const TImage& image, QSize size, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TImage& FImage;
};

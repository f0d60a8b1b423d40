#pragma once
// Shows the animation's picture on screen, one picture pixel per screen pixel.

#include <QWidget>

class TImage;

class TGraphView : public QWidget {
    Q_OBJECT

  public:
    // Sized to the picture; `image` must outlive the view's painting.
    TGraphView(const TImage& image, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TImage& FImage;
};

#pragma once
// A QImage's pixels as the Qt-free drawing and encoding take them: a 32-bit RGB image as it
// is, any other format converted first. Holds the conversion, if any, as long as it lives.

#include <QImage>

#include "frames/Pixels.h"

class TImagePixels {
  public:
    explicit TImagePixels(const QImage& image);
    const TConstPixels& Pixels() const { return FPixels; }

  private:
    QImage FConverted;
    TConstPixels FPixels;
};

// The pixels of a 32-bit RGB image, to draw on.
TPixels WritablePixels(QImage& image);

/*
 * Exposes a QImage's memory as 32-bit pixel views, read-only through a converted copy where needed
 * or writable in place.
 */
#include "qt/ImagePixels.h"

namespace {

bool HoldsRgbWords(const QImage& image) {
    const QImage::Format format = image.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

TImagePixels::TImagePixels(const QImage& image)
    : FConverted(HoldsRgbWords(image) ? QImage() : image.convertToFormat(QImage::Format_RGB32)) {
    const QImage& shown = FConverted.isNull() ? image : FConverted;
    // The view points into the caller's image when nothing was converted, so that image must
    // outlive it; the stride counts pixels, 4 bytes apiece.
    FPixels = {reinterpret_cast<const std::uint32_t*>(shown.constBits()), shown.width(),
               shown.height(), static_cast<int>(shown.bytesPerLine() / 4)};
}

TPixels WritablePixels(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / 4)};
}

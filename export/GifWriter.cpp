#include "export/GifWriter.h"

#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The frames hold black, red and white only (nothing is antialiased), which get exact entries;
// a 6x6x6 colour cube catches anything else.
constexpr int PaletteSize = 256;
constexpr int CubeStart = 3;

std::array<GifColorType, PaletteSize> BuildPalette() {
    std::array<GifColorType, PaletteSize> palette{};
    palette[0] = {0, 0, 0};
    palette[1] = {255, 0, 0};
    palette[2] = {255, 255, 255};
    int index = CubeStart;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) {
                palette[index++] = {static_cast<GifByteType>(r * 51),
                                    static_cast<GifByteType>(g * 51),
                                    static_cast<GifByteType>(b * 51)};
            }
    return palette;
}

GifByteType PaletteIndex(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r == 0 && g == 0 && b == 0) return 0;
    if (r == 255 && g == 0 && b == 0) return 1;
    if (r == 255 && g == 255 && b == 255) return 2;
    const auto level = [](int c) { return (c + 25) / 51; };
    return static_cast<GifByteType>(CubeStart + level(r) * 36 + level(g) * 6 + level(b));
}

}  // namespace

TGifWriter::~TGifWriter() {
    if (FFile != nullptr) EGifCloseFile(FFile, nullptr);
}

bool TGifWriter::Fail(int giflibError) {
    const char* reason = GifErrorString(giflibError);
    FError = reason != nullptr ? reason : "GIF error";
    return false;
}

bool TGifWriter::Open(int handle, int width, int height, int framesPerSecond) {
    int error = 0;
    FFile = EGifOpenFileHandle(handle, &error);
    if (FFile == nullptr) {
        ::close(handle);
        return Fail(error);
    }
    FWidth = width;
    FHeight = height;
    FDelay = std::max(1, static_cast<int>(std::lround(100.0 / framesPerSecond)));

    const auto palette = BuildPalette();
    ColorMapObject* colours = GifMakeMapObject(PaletteSize, palette.data());
    EGifSetGifVersion(FFile, true);
    const int described = EGifPutScreenDesc(FFile, width, height, 8, 0, colours);
    GifFreeMapObject(colours);
    if (described == GIF_ERROR) return Fail(FFile->Error);

    // The application extension that makes viewers loop the animation for ever.
    static const GifByteType netscape[] = "NETSCAPE2.0";
    static const GifByteType loopForEver[] = {1, 0, 0};
    if (EGifPutExtensionLeader(FFile, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(FFile, 11, netscape) == GIF_ERROR ||
        EGifPutExtensionBlock(FFile, 3, loopForEver) == GIF_ERROR ||
        EGifPutExtensionTrailer(FFile) == GIF_ERROR) {
        return Fail(FFile->Error);
    }
    return true;
}

bool TGifWriter::AddFrame(const QImage& frame) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = FDelay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(FFile, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR ||
        EGifPutImageDesc(FFile, 0, 0, FWidth, FHeight, false, nullptr) == GIF_ERROR) {
        return Fail(FFile->Error);
    }
    std::vector<GifPixelType> row(FWidth);
    for (int y = 0; y < FHeight; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        std::transform(pixels, pixels + FWidth, row.begin(), PaletteIndex);
        if (EGifPutLine(FFile, row.data(), FWidth) == GIF_ERROR) return Fail(FFile->Error);
    }
    return true;
}

bool TGifWriter::Close() {
    int error = 0;
    const int closed = EGifCloseFile(FFile, &error);
    FFile = nullptr;
    return closed == GIF_ERROR ? Fail(error) : true;
}

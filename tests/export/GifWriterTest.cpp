/*
 * Compares the GIF writer's output byte for byte with a file built through giflib for the same
 * frames and delay. Frames come from painted lines or seeded random runs; they go through the
 * writer either one at a time or encoded on several threads and added in order, and both results
 * must equal giflib's. Further tests pin the mapping from colour to palette index, the conversion
 * of other image formats, and the way a failure persists in the writer. The reference shares
 * GifPaletteBytes and GifPaletteIndex with the export code, so a wrong palette would not show in
 * the byte comparison; the colour test covers that.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <random>
#include <thread>

#include "export/GifEncoding.h"
#include "export/GifPalette.h"
#include "export/GifWriter.h"
#include "platform/ByteSink.h"
#include "qt/ImagePixels.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

// The file as giflib's own encoder writes it, the way the writer once did: the reference for
// every byte.
TBytes GiflibFile(const std::vector<QImage>& frames, int delayHundredths) {
    TBytes bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(
        &bytes,
        [](GifFileType* file, const GifByteType* data, int size) {
            // UserData is the &bytes handed to EGifOpen. Returning the full size tells giflib that
            // the write succeeded.
            auto* out = static_cast<TBytes*>(file->UserData);
            out->insert(out->end(), data, data + size);
            return size;
        },
        &error);
    // The first frame sets the size of the screen and of each image, so the frames of one case
    // must share their dimensions.
    const int width = frames[0].width(), height = frames[0].height();
    const auto paletteBytes = GifPaletteBytes();
    GifColorType palette[GifPaletteSize];
    for (int i = 0; i < GifPaletteSize; ++i) {
        palette[i] = {paletteBytes[3 * i], paletteBytes[3 * i + 1], paletteBytes[3 * i + 2]};
    }
    ColorMapObject* colours = GifMakeMapObject(GifPaletteSize, palette);
    // Must come before the screen descriptor, since that call writes the version stamp, and
    // extension blocks belong to GIF89a.
    EGifSetGifVersion(gif, true);
    EXPECT_EQ(EGifPutScreenDesc(gif, width, height, 8, 0, colours), GIF_OK);
    // giflib keeps its own copy of the colour map, so this one is released here.
    GifFreeMapObject(colours);
    static const GifByteType netscape[] = "NETSCAPE2.0";
    static const GifByteType loopForEver[] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    // 11 leaves out the terminating null of the string literal, which is not part of the block.
    EGifPutExtensionBlock(gif, 11, netscape);
    EGifPutExtensionBlock(gif, 3, loopForEver);
    EGifPutExtensionTrailer(gif);
    for (const QImage& frame : frames) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = delayHundredths;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        // A graphics control extension applies to the image that follows it, so it is written
        // before each image descriptor.
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        // The null colour map makes the image use the global palette.
        EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
        std::vector<GifPixelType> row(width);
        for (int y = 0; y < height; ++y) {
            // Reading the row as QRgb requires a 32-bit format; the generators below produce RGB32
            // or ARGB32.
            const auto* pixels = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            std::transform(pixels, pixels + width, row.begin(), GifPaletteIndex);
            EXPECT_EQ(EGifPutLine(gif, row.data(), width), GIF_OK);
        }
    }
    // Closing writes the trailer and frees the handle, so the bytes are complete only after this
    // call.
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    return bytes;
}

// A sink that refuses every byte, as a full disk does.
class TFullSink : public TByteSink {
  public:
    bool Put(const std::uint8_t*, std::size_t, std::string& error) override {
        error = std::strerror(ENOSPC);
        return false;
    }
};

// The TImagePixels made here is gone on return, so the result must not rely on a converted copy
// held by it. The check keeps callers to RGB32, which needs no conversion.
TConstPixels PixelsOf(const QImage& image) {
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    return TImagePixels(image).Pixels();
}

// Writes the frames with AddFrame, or with AddEncodedFrame after encoding them on `threads`
// threads at once.
TBytes WriterFile(const std::vector<QImage>& frames, int framesPerSecond, int threads = 0) {
    TMemorySink file;
    TGifWriter writer;
    EXPECT_TRUE(writer.Open(file, frames[0].width(), frames[0].height(), framesPerSecond));
    if (threads == 0) {
        for (const QImage& frame : frames) EXPECT_TRUE(writer.AddFrame(TImagePixels(frame).Pixels()));
    } else {
        // Sized before the threads start, so that each writes its own elements without a lock and
        // the vector never reallocates.
        std::vector<TBytes> encoded(frames.size());
        std::vector<std::thread> encoders;
        for (int first = 0; first < threads; ++first) {
            encoders.emplace_back([&, first] {
                // Frames are dealt out in strides: with 3 threads and 4 frames, the first takes 0
                // and 3, the others 1 and 2. With fewer frames than threads, the surplus threads
                // do nothing.
                for (std::size_t i = first; i < frames.size(); i += threads) {
                    encoded[i] =
                        EncodeGifFrame(TImagePixels(frames[i]).Pixels(), writer.FrameDelay());
                }
            });
        }
        // The joins must precede the reading of the results. Frames are then added by index,
        // whatever order the threads finished in.
        for (std::thread& encoder : encoders) encoder.join();
        for (const TBytes& frame : encoded) EXPECT_TRUE(writer.AddEncodedFrame(frame));
    }
    EXPECT_TRUE(writer.Close()) << writer.Error();
    return file.Bytes();
}

// Black with red and white lines, as the animation draws them, moved along from frame to frame.
QImage Lines(int width, int height, int shift) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // QPainter does not antialias unless told to, so the pixels stay pure black, red or white. The
    // remainders keep the line ends inside the image; ellipses that reach past its edges are
    // clipped.
    for (int i = 0; i < 12; ++i) {
        painter.setPen(i % 3 == 0 ? Qt::red : Qt::white);
        painter.drawLine(0, (i * 37 + shift) % height, width - 1, (i * 91 + 3 * shift) % height);
        painter.drawEllipse(QPoint(width / 2, height / 2), 5 + 9 * i + shift, 3 + 7 * i);
    }
    return image;
}

// Pixels of random colours, on the palette and off it, in runs of random lengths: runs up to
// `longestRun`, and a chance `alphaChance` that a pixel's alpha differs, which changes no index.
QImage Random(int width, int height, int longestRun, double alphaChance, unsigned seed) {
    std::mt19937 random(seed);
    const QRgb onPalette[] = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(255, 255, 255)};
    QImage image(width, height, QImage::Format_ARGB32);
    QRgb colour = 0;
    // The rest of the current run, carried over from row to row: a run of 3000 pixels in an image
    // 1200 wide covers two and a half rows.
    int left = 0;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, --left) {
            if (left == 0) {
                left = std::uniform_int_distribution<int>(1, longestRun)(random);
                // Three runs in four, on average, take a palette colour; the others take a random
                // opaque one.
                colour = random() % 4 != 0 ? onPalette[random() % 3] : (random() | 0xFF000000u);
            }
            const bool otherAlpha = std::bernoulli_distribution(alphaChance)(random);
            row[x] = otherAlpha ? (colour & 0xFFFFFFu) | (random() & 0xFF000000u) : colour;
        }
    }
    return image;
}

struct TFileCase {
    const char* Name;
    std::vector<QImage> Frames;
    int FramesPerSecond;
};

std::vector<TFileCase> FileCases() {
    std::vector<TFileCase> cases;
    cases.push_back({"lines in several frames", {}, 25});
    for (int shift = 0; shift < 4; ++shift) cases.back().Frames.push_back(Lines(640, 480, shift));
    // Noise sends a code every pixel or two: the dictionary fills and starts afresh many times.
    cases.push_back({"noise", {Random(300, 200, 1, 0, 1), Random(300, 200, 2, 0, 2)}, 3});
    // Long runs of one colour, of several colours, against a dictionary that starts afresh.
    cases.push_back({"runs", {Random(1200, 900, 3000, 0, 3), Random(1200, 900, 40, 0, 4)}, 100});
    // The 32-bit values differ within a run while the indices do not, so a run search that
    // compared alpha must still give the same codes.
    cases.push_back({"runs broken by other alphas", {Random(400, 300, 500, 0.01, 5)}, 1});
    cases.push_back({"a pixel", {Random(1, 1, 1, 0, 6), Random(1, 1, 1, 0, 7)}, 24});
    cases.push_back({"odd width", {Lines(333, 17, 0), Random(333, 17, 7, 0, 8)}, 25});
    cases.push_back({"a column", {Random(1, 5000, 30, 0, 9)}, 25});
    return cases;
}

TEST(GifWriter, WritesTheFileGiflibWrites) {
    for (const TFileCase& file : FileCases()) {
        // Hundredths of a second per frame, rounded: 3 frames a second give 33, 24 give 4, 100
        // give 1.
        const int delay = std::max(1, static_cast<int>(std::lround(100.0 / file.FramesPerSecond)));
        const TBytes expected = GiflibFile(file.Frames, delay);
        EXPECT_TRUE(WriterFile(file.Frames, file.FramesPerSecond) == expected) << file.Name;
        EXPECT_TRUE(WriterFile(file.Frames, file.FramesPerSecond, 3) == expected) << file.Name;
    }
}

TEST(GifWriter, MapsColoursToTheirEntryOrTheNearestOfTheCube) {
    struct TColourCase {
        QRgb Colour;
        int Index;
    };
    // Cube entries count 36 per red level, 6 per green and 1 per blue, with levels 51 apart. For
    // (25, 26, 76) the nearest levels are 0, 1 and 1, hence entry 7. Near misses such as (0, 0, 1)
    // and (254, 0, 0) go to the cube, not to the three leading entries.
    for (const TColourCase& c :
         std::vector<TColourCase>{{qRgb(0, 0, 0), 0},
                                  {qRgb(255, 0, 0), 1},
                                  {qRgb(255, 255, 255), 2},
                                  {qRgba(255, 0, 0, 7), 1},
                                  {qRgb(0, 0, 1), GifCubeStart},
                                  {qRgb(0, 0, 255), GifCubeStart + 5},
                                  {qRgb(25, 26, 76), GifCubeStart + 7},
                                  {qRgb(254, 0, 0), GifCubeStart + 180},
                                  {qRgb(255, 255, 254), GifCubeStart + 215}}) {
        EXPECT_EQ(GifPaletteIndex(c.Colour), c.Index) << std::hex << c.Colour;
    }
    const auto palette = GifPaletteBytes();
    std::mt19937 random(10);
    for (int i = 0; i < 10000; ++i) {
        const QRgb colour = random();
        const int index = GifPaletteIndex(colour);
        const int channels[] = {qRed(colour), qGreen(colour), qBlue(colour)};
        // Neighbouring levels are 51 apart, so a whole-numbered channel is at most 25 from the
        // nearest.
        for (int c = 0; c < 3; ++c) EXPECT_LE(std::abs(palette[3 * index + c] - channels[c]), 25);
    }
}

// Other formats are converted, not read as if they held 32-bit pixels.
TEST(GifWriter, EncodesAFrameOfAnotherFormatAsItsColours) {
    // RGB888 holds three bytes per pixel, so 50 pixels take 150 bytes, which QImage pads to 152
    // per row; reading them as 32-bit pixels would give other colours.
    const QImage frame = Random(50, 40, 9, 0, 11).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(EncodeGifFrame(TImagePixels(frame.convertToFormat(QImage::Format_RGB888)).Pixels(), 4),
              EncodeGifFrame(PixelsOf(frame), 4));
}

// The first error sticks: Close fails after a failed Open and keeps its message, and after a frame
// of the wrong size even a fitting one is refused. The refused frames and the failed Close add
// nothing to the file, which ends as Open left it.
TEST(GifWriter, FailuresSayWhy) {
    TFullSink full;
    TGifWriter fullWriter;
    ASSERT_FALSE(fullWriter.Open(full, 10, 10, 25));
    EXPECT_EQ(fullWriter.Error(), std::strerror(ENOSPC));
    EXPECT_FALSE(fullWriter.Close());
    EXPECT_EQ(fullWriter.Error(), std::strerror(ENOSPC));

    TMemorySink file;
    TGifWriter writer;
    ASSERT_TRUE(writer.Open(file, 10, 10, 25));
    EXPECT_FALSE(writer.AddFrame(PixelsOf(Lines(10, 11, 0))));
    EXPECT_EQ(writer.Error(), "a frame of 10x11 in a GIF of 10x10");
    EXPECT_FALSE(writer.AddFrame(PixelsOf(Lines(10, 10, 0))));
    EXPECT_FALSE(writer.Close());
    EXPECT_EQ(file.Bytes(), EncodeGifStart(10, 10));
}

}  // namespace

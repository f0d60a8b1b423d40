/*
 * Gathers the GIF's bytes in FPending and hands them to the sink once 64 KiB are held; the start
 * and the end go out at once. Open comes first, since it sets the sink, the size and the delay
 * that the other calls use, then the frames in order, then Close.
 */
#include "export/GifWriter.h"

#include <algorithm>
#include <cmath>

#include "export/GifEncoding.h"

namespace {

// Put into the sink in one piece when this much is pending.
constexpr std::size_t WriteSize = 1 << 16;

}  // namespace

bool TGifWriter::Fail(const std::string& reason) {
    // The first reason stays, so a later failure cannot hide the cause.
    if (FError.empty()) FError = reason;
    return false;
}

bool TGifWriter::Flush() {
    std::string reason;
    const bool put = FSink->Put(FPending.data(), FPending.size(), reason);
    FPending.clear();
    return put || Fail(reason);
}

bool TGifWriter::Put(const std::uint8_t* bytes, std::size_t size) {
    // After a failure nothing more goes in: the file stays short rather than lacking a piece.
    if (!FError.empty()) return false;
    FPending.insert(FPending.end(), bytes, bytes + size);
    return FPending.size() < WriteSize || Flush();
}

bool TGifWriter::Open(TByteSink& sink, int width, int height, int framesPerSecond,
                      bool displayColours) {
    FSink = &sink;
    FWidth = width;
    FHeight = height;
    // GIF delays are whole hundredths: 30 frames a second give 3.33, rounded to 3, and 250 give
    // 0.4, which is raised from 0 to 1.
    FDelay = std::max(1, static_cast<int>(std::lround(100.0 / framesPerSecond)));
    FPending = EncodeGifStart(width, height, displayColours);
    return Flush();
}

bool TGifWriter::AddFrame(const TConstPixels& frame) {
    if (frame.Width != FWidth || frame.Height != FHeight) {
        return Fail("a frame of " + std::to_string(frame.Width) + "x" +
                    std::to_string(frame.Height) + " in a GIF of " + std::to_string(FWidth) + "x" +
                    std::to_string(FHeight));
    }
    return AddEncodedFrame(EncodeGifFrame(frame, FDelay));
}

bool TGifWriter::AddEncodedFrame(const std::vector<std::uint8_t>& frame) {
    return Put(frame.data(), frame.size());
}

bool TGifWriter::Close() {
    return Put(&GifTrailer, 1) && Flush();
}

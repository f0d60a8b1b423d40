#include "export/GifWriter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "export/GifEncoding.h"
#include "export/TemporaryFile.h"

namespace {

// Written in one piece when this much is pending.
constexpr std::size_t WriteSize = 1 << 16;

}  // namespace

TGifWriter::~TGifWriter() {
    if (FHandle >= 0) ::close(FHandle);
}

bool TGifWriter::Fail(const std::string& reason) {
    if (FError.empty()) FError = reason;
    return false;
}

bool TGifWriter::Flush() {
    errno = 0;
    const bool written =
        WriteAll(FHandle, reinterpret_cast<const char*>(FPending.data()), FPending.size());
    FPending.clear();
    if (!written) return Fail(errno != 0 ? std::strerror(errno) : "the file takes no more bytes");
    return true;
}

bool TGifWriter::Put(const std::uint8_t* bytes, std::size_t size) {
    // After a failure nothing more goes in: the file stays short rather than lacking a piece.
    if (!FError.empty()) return false;
    FPending.insert(FPending.end(), bytes, bytes + size);
    return FPending.size() < WriteSize || Flush();
}

bool TGifWriter::Open(int handle, int width, int height, int framesPerSecond) {
    FHandle = handle;
    FWidth = width;
    FHeight = height;
    FDelay = std::max(1, static_cast<int>(std::lround(100.0 / framesPerSecond)));
    FPending = EncodeGifStart(width, height);
    return Flush();
}

bool TGifWriter::AddFrame(const QImage& frame) {
    if (frame.width() != FWidth || frame.height() != FHeight) {
        return Fail("a frame of " + std::to_string(frame.width()) + "x" +
                    std::to_string(frame.height()) + " in a GIF of " + std::to_string(FWidth) +
                    "x" + std::to_string(FHeight));
    }
    return AddEncodedFrame(EncodeGifFrame(frame, FDelay));
}

bool TGifWriter::AddEncodedFrame(const std::vector<std::uint8_t>& frame) {
    return Put(frame.data(), frame.size());
}

bool TGifWriter::Close() {
    const bool written = Put(&GifTrailer, 1) && Flush();
    const bool closed = ::close(FHandle) == 0;
    const int closeError = errno;
    FHandle = -1;
    if (!closed) Fail(std::strerror(closeError));
    return written && closed;
}

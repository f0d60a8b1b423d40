#pragma once
// Writes frames into an animated GIF that loops for ever. The writer owns the file's descriptor
// from Open on: Close finishes the file and closes it; the destructor only closes it, leaving an
// unfinished file to whoever discards it.

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

class TGifWriter {
  public:
    TGifWriter() = default;
    ~TGifWriter();
    TGifWriter(const TGifWriter&) = delete;
    TGifWriter& operator=(const TGifWriter&) = delete;

    // Starts the GIF in the file open for writing as `handle`, which it takes over, for frames of
    // the given size shown `framesPerSecond` times a second. Returns false, with Error() telling
    // why, when the start cannot be written.
    bool Open(int handle, int width, int height, int framesPerSecond);
    // Encodes and writes a frame of the size given to Open.
    bool AddFrame(const QImage& frame);
    // How long each frame is shown, in hundredths of a second: what EncodeGifFrame takes.
    int FrameDelay() const { return FDelay; }
    // Writes a frame that EncodeGifFrame made from a frame of Open's size with FrameDelay(): frames
    // encoded on other threads, added in their order.
    bool AddEncodedFrame(const std::vector<std::uint8_t>& frame);
    // Ends the file and closes it.
    bool Close();
    const std::string& Error() const { return FError; }

  private:
    bool Put(const std::uint8_t* bytes, std::size_t size);
    bool Flush();
    bool Fail(const std::string& reason);

    int FHandle = -1;
    int FWidth = 0;
    int FHeight = 0;
    int FDelay = 0;                      // hundredths of a second
    std::vector<std::uint8_t> FPending;  // bytes not yet written, a frame or so at most
    std::string FError;
};

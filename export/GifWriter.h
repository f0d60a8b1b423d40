#pragma once
// Writes frames into an animated GIF that loops for ever, putting its bytes into a sink it does
// not own (a file being written, or memory), a piece at a time.

#include <cstdint>
#include <string>
#include <vector>

#include "frames/Pixels.h"
#include "platform/ByteSink.h"

class TGifWriter {
  public:
    // Starts the GIF in `sink`, which outlives the writer's use, for frames of the given size
    // shown `framesPerSecond` times a second, with the display colours in its palette when
    // asked. Returns false, with Error() telling why, when the start cannot be put in.
    bool Open(TByteSink& sink, int width, int height, int framesPerSecond,
              bool displayColours = false);
    // Encodes and writes a frame of the size given to Open.
    bool AddFrame(const TConstPixels& frame);
    // How long each frame is shown, in hundredths of a second: what EncodeGifFrame takes.
    int FrameDelay() const { return FDelay; }
    // Writes a frame that EncodeGifFrame made from a frame of Open's size with FrameDelay(): frames
    // encoded on other threads, added in their order.
    bool AddEncodedFrame(const std::vector<std::uint8_t>& frame);
    // Ends the GIF and puts what is still held into the sink.
    bool Close();
    const std::string& Error() const { return FError; }

  private:
    bool Put(const std::uint8_t* bytes, std::size_t size);
    bool Flush();
    bool Fail(const std::string& reason);

    TByteSink* FSink = nullptr;
    int FWidth = 0;
    int FHeight = 0;
    int FDelay = 0;                      // hundredths of a second
    std::vector<std::uint8_t> FPending;  // bytes not yet put in, a frame or so at most
    std::string FError;
};

#pragma once
// The GIF and the CSV of one run, written frame by frame into sinks the caller owns: files being
// written, or memory. The renderer, the window's export and the web page all write their
// outputs through this one class, so the same frames give the same bytes wherever they are
// written.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PointLists.h"
#include "export/CsvWriter.h"
#include "export/GifWriter.h"
#include "frames/Pixels.h"
#include "platform/ByteSink.h"

enum class TRunOutput { None, Gif, Csv };

class TRunOutputs {
  public:
    // Starts the outputs whose sink is given (null: no such output), for frames of the given size
    // shown `framesPerSecond` times a second in the GIF, whose palette holds the display
    // colours when asked. The sinks outlive the outputs' use.
    bool Open(TByteSink* gif, TByteSink* csv, int width, int height, int framesPerSecond,
              bool displayColours = false);

    bool HasGif() const { return FHasGif; }
    bool HasCsv() const { return FHasCsv; }

    // The GIF's bytes for a frame's picture; on any thread, beside other calls.
    std::vector<std::uint8_t> EncodeGif(const TConstPixels& picture) const;

    // Adds frame `frame`, in order: the GIF frame EncodeGif made of its picture (ignored without
    // a GIF), and its time and lines for the CSV.
    bool Write(int frame, const std::vector<std::uint8_t>& encodedGif, float time,
               const TConstantList& constants, const TFrameLines& lines);

    // Ends both outputs and puts what they still hold into their sinks.
    bool Finish();

    // After a call returned false: the output that failed, and why.
    TRunOutput Failed() const { return FFailed; }
    const std::string& Error() const;

  private:
    bool Fail(TRunOutput output) {
        FFailed = output;
        return false;
    }

    bool FHasGif = false;
    bool FHasCsv = false;
    TGifWriter FGif;
    TCsvWriter FCsv;
    TRunOutput FFailed = TRunOutput::None;
};

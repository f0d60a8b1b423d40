/*
 * Sends each frame to whichever of the two writers Open was given a sink for. The GIF goes first
 * in each step, and its failure ends the step before the CSV is touched. FFailed remembers the
 * output at fault, and Error uses it to choose the writer to ask.
 */
#include "export/RunOutputs.h"

#include "export/GifEncoding.h"

bool TRunOutputs::Open(TByteSink* gif, TByteSink* csv, int width, int height,
                       int framesPerSecond, bool displayColours) {
    FHasGif = gif != nullptr;
    FHasCsv = csv != nullptr;
    if (FHasGif && !FGif.Open(*gif, width, height, framesPerSecond, displayColours))
        return Fail(TRunOutput::Gif);
    if (FHasCsv && !FCsv.Open(*csv)) return Fail(TRunOutput::Csv);
    return true;
}

std::vector<std::uint8_t> TRunOutputs::EncodeGif(const TConstPixels& picture) const {
    // The delay is set when the GIF writer opens, so frames are encoded only after Open.
    return EncodeGifFrame(picture, FGif.FrameDelay());
}

bool TRunOutputs::Write(int frame, const std::vector<std::uint8_t>& encodedGif, float time,
                        const TConstantList& constants, const TFrameLines& lines) {
    if (FHasGif && !FGif.AddEncodedFrame(encodedGif)) return Fail(TRunOutput::Gif);
    if (FHasCsv && !FCsv.AddFrame(frame, time, constants, lines)) return Fail(TRunOutput::Csv);
    return true;
}

bool TRunOutputs::Finish() {
    if (FHasGif && !FGif.Close()) return Fail(TRunOutput::Gif);
    if (FHasCsv && !FCsv.Close()) return Fail(TRunOutput::Csv);
    return true;
}

const std::string& TRunOutputs::Error() const {
    return FFailed == TRunOutput::Csv ? FCsv.Error() : FGif.Error();
}

#pragma once
// The outputs of one run: a PNG per frame, the GIF, the CSV and the probes' CSV. The GIF and the
// CSVs are written
// under temporary names and take their own names only when the whole run has succeeded
// (Commit); otherwise they vanish with this object. Each PNG frame takes its name when it is
// complete, and frames already written stay when a later one fails. The renderer's run owns
// this object; it owns the files and their writers.

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/PointLists.h"
#include "export/ProbeCsvWriter.h"
#include "export/RunOutputFiles.h"
#include "frames/FrameProducer.h"
#include "platform/AtomicFile.h"
#include "tools/render/RenderOptions.h"

// What a frame's outputs need of its picture, encoded beside the drawing on the worker that drew
// it, so that the in-order write only copies bytes.
struct TEncodedFrame {
    bool PngEncoded = false;
    QByteArray Png;
    std::vector<std::uint8_t> Gif;
};

class TRenderOutputs {
  public:
    // Creates the PNG folder and starts the GIF and the CSVs before the first frame, so that a
    // path that cannot be written fails before any work is done. The GIF's palette holds the
    // display colours when `run` uses them.
    bool Open(const TRenderOptions& options, const TFrameRun& run, std::string& error);

    bool Any() const { return HasPicture() || FProbes; }
    // Whether an output needs the frames drawn: the probes' CSV alone does not.
    bool HasPicture() const { return FPngDir || FRunFiles.HasGif() || FRunFiles.HasCsv(); }

    // Encodes what the outputs need of `picture`; on any thread, beside other calls of Encode.
    void Encode(const QImage& picture, TEncodedFrame& encoded) const;

    // Writes frame `frame` as Encode left it, with its time and lines; in frame order.
    bool Write(int frame, const TEncodedFrame& encoded, float time, const TConstantList& constants,
               const TFrameLines& lines, std::string& error);
    // Writes the probes' rows of frame `frame` at `time`; in frame order.
    bool WriteProbes(int frame, float time, std::string& error);

    // Finishes the GIF and the CSV and moves them to their own names.
    bool Commit(std::string& error);

  private:
    bool WritePng(int frame, const TEncodedFrame& encoded, std::string& error);
    // The message for the GIF or the CSV, whichever failed.
    std::string RunFilesError() const;

    std::optional<std::string> FPngDir;
    TRunOutputFiles FRunFiles;
    std::string FProbeName;  // as given, for messages
    TAtomicFile FProbeFile;
    // The probes and the run's ω and k, set when the probes' CSV is written.
    std::optional<TPictureOptions> FProbes;
    float FOmega = 0, FWaveNumber = 0;
    TSource FSource;
    // Declared after its file, which it puts its bytes into.
    TProbeCsvWriter FProbeCsv;
};

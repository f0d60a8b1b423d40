#pragma once
// The outputs of one run: a PNG per frame, the GIF and the CSV. The GIF and the CSV are written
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
#include "export/RunOutputs.h"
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
    // Creates the PNG folder and starts the GIF and the CSV before the first frame, so that a
    // path that cannot be written fails before any work is done.
    bool Open(const TRenderOptions& options, std::string& error);

    bool Any() const { return FPngDir || FOutputs.HasGif() || FOutputs.HasCsv(); }

    // Encodes what the outputs need of `picture`; on any thread, beside other calls of Encode.
    void Encode(const QImage& picture, TEncodedFrame& encoded) const;

    // Writes frame `frame` as Encode left it, with its time and lines; in frame order.
    bool Write(int frame, const TEncodedFrame& encoded, float time, const TConstantList& constants,
               const TLineBanks& lines, std::string& error);

    // Finishes the GIF and the CSV and moves them to their own names.
    bool Commit(std::string& error);

  private:
    bool WritePng(int frame, const TEncodedFrame& encoded, std::string& error);
    // The message for the output that failed.
    std::string OutputError() const;

    std::optional<std::string> FPngDir;
    std::string FGifName, FCsvName;  // as given, for messages
    TAtomicFile FGifFile, FCsvFile;
    // Declared after their files, which it puts its bytes into.
    TRunOutputs FOutputs;
};

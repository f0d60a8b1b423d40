#pragma once
// The GIF and the CSV of one run written as files: each under a temporary name beside its own
// path, both given their names by Commit once every frame is in and both writers have ended, so
// a run that fails or is given up before then leaves neither and keeps what the paths held. The
// renderer and the window's export write their files through this one class, which says which
// file failed and why. Whoever writes the run owns this object; it owns the two files and the
// writers over them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ConstantList.h"
#include "engine/PointLists.h"
#include "export/RunOutputs.h"
#include "frames/Pixels.h"
#include "platform/AtomicFile.h"

// Where one of the two files goes, and how a message names it: the renderer writes where a link
// leads but names the link as it was given.
struct TOutputPath {
    std::string File;        // the file written; empty: no such output
    std::string Shown = {};  // empty: File
};

class TRunOutputFiles {
  public:
    TRunOutputFiles() = default;
    TRunOutputFiles(const TRunOutputFiles&) = delete;
    TRunOutputFiles& operator=(const TRunOutputFiles&) = delete;

    // Starts the files and the writers over them, for frames of the given size shown
    // `framesPerSecond` times a second in the GIF, whose palette holds the display colours when
    // asked: a path that cannot be written fails here, before any frame is made.
    bool Open(const TOutputPath& gif, const TOutputPath& csv, int width, int height,
              int framesPerSecond, bool displayColours);

    bool HasGif() const { return FOutputs.HasGif(); }
    bool HasCsv() const { return FOutputs.HasCsv(); }

    // The GIF's bytes for a frame's picture; on any thread, beside other calls.
    std::vector<std::uint8_t> EncodeGif(const TConstPixels& picture) const {
        return FOutputs.EncodeGif(picture);
    }

    // Adds frame `frame`, in order: the GIF frame EncodeGif made of its picture (ignored without
    // a GIF), and its time and lines for the CSV.
    bool Write(int frame, const std::vector<std::uint8_t>& encodedGif, float time,
               const TConstantList& constants, const TFrameLines& lines);

    // Ends both files and moves them to their paths, the GIF first. Two renames cannot be one
    // step: should the CSV's fail after the GIF's, the GIF stays.
    bool Commit();

    // After a call returned false: the failed file, as its TOutputPath shows it, and why.
    const std::string& FailedName() const;
    const std::string& FailureReason() const { return FReason; }

  private:
    bool Fail(TRunOutput output) {
        FFailed = output;
        return false;
    }
    // A writer failed: takes its output and reason from FOutputs.
    bool WriterFailed();

    TOutputPath FGifPath, FCsvPath;
    TAtomicFile FGifFile, FCsvFile;
    // Declared after the files, which it puts its bytes into.
    TRunOutputs FOutputs;
    TRunOutput FFailed = TRunOutput::None;
    std::string FReason;
};

// Starts `file` for `path`, refusing a folder there, which the final rename could not replace:
// false, with `reason` telling why, when it cannot.
bool CreateOutputFile(const std::string& path, TAtomicFile& file, std::string& reason);

/*
 * Joins the atomic files to the writers that fill them, and keeps which output failed and why.
 * Open creates the files before the writers put their first bytes into them, Write passes frames
 * on, and Commit ends the writers before it renames anything.
 */
#include "export/RunOutputFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

bool CreateOutputFile(const std::string& path, TAtomicFile& file, std::string& reason) {
    // With an error code the check does not throw; a path that does not exist is simply no folder
    // and goes on to Create.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        reason = std::strerror(EISDIR);
        return false;
    }
    return file.Create(path, reason);
}

bool TRunOutputFiles::Open(const TOutputPath& gif, const TOutputPath& csv, int width, int height,
                           int framesPerSecond, bool displayColours) {
    FGifPath = gif;
    FCsvPath = csv;
    const bool withGif = !gif.File.empty();
    const bool withCsv = !csv.File.empty();
    if (withGif && !CreateOutputFile(gif.File, FGifFile, FReason)) return Fail(TRunOutput::Gif);
    if (withCsv && !CreateOutputFile(csv.File, FCsvFile, FReason)) return Fail(TRunOutput::Csv);
    return FOutputs.Open(withGif ? &FGifFile : nullptr, withCsv ? &FCsvFile : nullptr, width,
                         height, framesPerSecond, displayColours) ||
           WriterFailed();
}

bool TRunOutputFiles::Write(int frame, const std::vector<std::uint8_t>& encodedGif, float time,
                            const TConstantList& constants, const TFrameLines& lines) {
    return FOutputs.Write(frame, encodedGif, time, constants, lines) || WriterFailed();
}

bool TRunOutputFiles::Commit() {
    // The writers may still hold bytes, and the GIF lacks its trailer until Finish, so neither
    // file may be committed earlier.
    if (!FOutputs.Finish()) return WriterFailed();
    if (HasGif() && !FGifFile.Commit(FReason)) return Fail(TRunOutput::Gif);
    if (HasCsv() && !FCsvFile.Commit(FReason)) return Fail(TRunOutput::Csv);
    return true;
}

const std::string& TRunOutputFiles::FailedName() const {
    // Any value but Csv picks the GIF's path, so the name means something only after a failure.
    const TOutputPath& path = FFailed == TRunOutput::Csv ? FCsvPath : FGifPath;
    return path.Shown.empty() ? path.File : path.Shown;
}

bool TRunOutputFiles::WriterFailed() {
    FReason = FOutputs.Error();
    return Fail(FOutputs.Failed());
}

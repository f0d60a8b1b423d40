/*
 * Carries one run's results to disk. Open claims every destination and keeps what later calls
 * need, Encode turns a drawn picture into bytes without changing this object, Write puts one
 * frame's bytes and rows into the files, and Commit gives the unfinished files their names. Open
 * must have succeeded before the other calls, and Commit comes after the last frame. A step that
 * fails returns false and leaves in `error` a message for the user.
 */
#include "tools/render/RenderOutputs.h"

#include <QBuffer>
#include <filesystem>
#include <system_error>

#include "qt/ImagePixels.h"
#include "tools/render/OutputPaths.h"

namespace {

// The file an output option names, written where the name leads: a link stays a link and the
// file it names is replaced. Messages name it as given.
TOutputPath WrittenPath(const std::optional<std::string>& given) {
    return given ? TOutputPath{ResolvedOutputPath(*given), *given} : TOutputPath{};
}

}  // namespace

bool TRenderOutputs::Open(const TRenderOptions& options, const TFrameRun& run,
                          std::string& error) {
    // An existing folder is no failure here, and missing parents are created too. FPngDir is set
    // only after success, and from then on it is what switches PNG output on in Encode, Write and
    // HasPicture.
    if (options.PngDir) {
        std::error_code failure;
        std::filesystem::create_directories(*options.PngDir, failure);
        if (failure) {
            error = "cannot create the folder " + *options.PngDir + ": " + failure.message();
            return false;
        }
        FPngDir = *options.PngDir;
    }
    if (!FRunFiles.Open(WrittenPath(options.GifFile), WrittenPath(options.CsvFile), options.Width,
                        options.Height, options.FramesPerSecond, UsesDisplayColours(run.Picture))) {
        error = RunFilesError();
        return false;
    }
    if (options.ProbeCsvFile) {
        FProbeName = *options.ProbeCsvFile;
        std::string reason;
        if (!CreateOutputFile(ResolvedOutputPath(FProbeName), FProbeFile, reason)) {
            error = "cannot write " + FProbeName + ": " + reason;
            return false;
        }
        // A set FProbes is the sign that the probes' CSV is being written: Any, WriteProbes and
        // Commit test it. The run's values are kept here so that WriteProbes needs only the frame
        // and its time.
        FProbes = run.Picture;
        FOmega = run.Omega;
        FWaveNumber = run.WaveNumber;
        FSource = run.Source;
        if (!FProbeCsv.Open(FProbeFile)) {
            error = "cannot write " + FProbeName + ": " + FProbeCsv.Error();
            return false;
        }
    }
    return true;
}

bool TRenderOutputs::WriteProbes(int frame, float time, std::string& error) {
    // Without a probes' CSV this is true at once, so Write can call it for every frame.
    if (!FProbes || FProbeCsv.AddFrame(frame, time, FOmega, FWaveNumber, FProbes->Probes, FSource))
        return true;
    error = "cannot write " + FProbeName + ": " + FProbeCsv.Error();
    return false;
}

std::string TRenderOutputs::RunFilesError() const {
    return "cannot write " + FRunFiles.FailedName() + ": " + FRunFiles.FailureReason();
}

void TRenderOutputs::Encode(const QImage& picture, TEncodedFrame& encoded) const {
    if (FPngDir) {
        // The renderer hands in the same TEncodedFrame again for later frames. QBuffer overwrites
        // from the start without shortening the array, so without the clear a smaller PNG would
        // keep the tail of a larger one before it.
        encoded.Png.clear();
        QBuffer buffer(&encoded.Png);
        buffer.open(QIODevice::WriteOnly);
        // Encode reports no error itself; the flag carries a failure to WritePng, which has the
        // path for the message.
        encoded.PngEncoded = picture.save(&buffer, "PNG");
    }
    if (FRunFiles.HasGif()) encoded.Gif = FRunFiles.EncodeGif(TImagePixels(picture).Pixels());
}

bool TRenderOutputs::WritePng(int frame, const TEncodedFrame& encoded, std::string& error) {
    // Written under the folder's name as given, byte for byte.
    const std::string path = PngFramePath(*FPngDir, frame);
    if (!encoded.PngEncoded) {
        error = "cannot encode " + path;
        return false;
    }
    std::string reason;
    if (!WriteWholeFile(path, encoded.Png.constData(), static_cast<std::size_t>(encoded.Png.size()),
                        reason)) {
        error = "cannot write " + path + ": " + reason;
        return false;
    }
    return true;
}

bool TRenderOutputs::Write(int frame, const TEncodedFrame& encoded, float time,
                           const TConstantList& constants, const TFrameLines& lines,
                           std::string& error) {
    // The first failure ends the frame: the GIF and the CSV get nothing when the PNG fails, and
    // the probes get no row when either of those fails.
    if (FPngDir && !WritePng(frame, encoded, error)) return false;
    if (!FRunFiles.Write(frame, encoded.Gif, time, constants, lines)) {
        error = RunFilesError();
        return false;
    }
    return WriteProbes(frame, time, error);
}

bool TRenderOutputs::Commit(std::string& error) {
    if (!FRunFiles.Commit()) {
        error = RunFilesError();
        return false;
    }
    std::string reason;
    // The probes' file comes last, so it does not take its name when the GIF or the CSV could not.
    if (FProbes && !FProbeFile.Commit(reason)) {
        error = "cannot write " + FProbeName + ": " + reason;
        return false;
    }
    return true;
}

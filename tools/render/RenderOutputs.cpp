#include "tools/render/RenderOutputs.h"

#include <QBuffer>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "qt/ImagePixels.h"
#include "tools/render/OutputPaths.h"

namespace {

// Starts a file beside `path` (named `given` in messages); refuses a folder, which the final
// rename could not replace.
bool CreateBeside(const std::string& path, const std::string& given, TAtomicFile& file,
                  std::string& error) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        error = "cannot write " + given + ": " + std::strerror(EISDIR);
        return false;
    }
    std::string reason;
    if (file.Create(path, reason)) return true;
    error = "cannot write " + given + ": " + reason;
    return false;
}

}  // namespace

bool TRenderOutputs::Open(const TRenderOptions& options, const TFrameRun& run,
                          std::string& error) {
    if (options.PngDir) {
        std::error_code failure;
        std::filesystem::create_directories(*options.PngDir, failure);
        if (failure) {
            error = "cannot create the folder " + *options.PngDir + ": " + failure.message();
            return false;
        }
        FPngDir = *options.PngDir;
    }
    if (options.GifFile) {
        // Where the name leads: a link stays a link and the file it names is replaced.
        FGifName = *options.GifFile;
        if (!CreateBeside(ResolvedOutputPath(FGifName), FGifName, FGifFile, error)) return false;
    }
    if (options.CsvFile) {
        FCsvName = *options.CsvFile;
        if (!CreateBeside(ResolvedOutputPath(FCsvName), FCsvName, FCsvFile, error)) return false;
    }
    if (!FOutputs.Open(options.GifFile ? &FGifFile : nullptr, options.CsvFile ? &FCsvFile : nullptr,
                       options.Width, options.Height, options.FramesPerSecond,
                       UsesDisplayColours(run.Picture))) {
        error = OutputError();
        return false;
    }
    if (options.ProbeCsvFile) {
        FProbeName = *options.ProbeCsvFile;
        if (!CreateBeside(ResolvedOutputPath(FProbeName), FProbeName, FProbeFile, error))
            return false;
        FProbes = run.Picture;
        FOmega = run.Omega;
        FWaveNumber = run.WaveNumber;
        if (!FProbeCsv.Open(FProbeFile)) {
            error = "cannot write " + FProbeName + ": " + FProbeCsv.Error();
            return false;
        }
    }
    return true;
}

bool TRenderOutputs::WriteProbes(int frame, float time, std::string& error) {
    if (!FProbes || FProbeCsv.AddFrame(frame, time, FOmega, FWaveNumber, FProbes->Probes))
        return true;
    error = "cannot write " + FProbeName + ": " + FProbeCsv.Error();
    return false;
}

std::string TRenderOutputs::OutputError() const {
    const std::string& name = FOutputs.Failed() == TRunOutput::Gif ? FGifName : FCsvName;
    return "cannot write " + name + ": " + FOutputs.Error();
}

void TRenderOutputs::Encode(const QImage& picture, TEncodedFrame& encoded) const {
    if (FPngDir) {
        encoded.Png.clear();
        QBuffer buffer(&encoded.Png);
        buffer.open(QIODevice::WriteOnly);
        encoded.PngEncoded = picture.save(&buffer, "PNG");
    }
    if (FOutputs.HasGif()) encoded.Gif = FOutputs.EncodeGif(TImagePixels(picture).Pixels());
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
                           const TConstantList& constants, const TLineBanks& lines,
                           std::string& error) {
    if (FPngDir && !WritePng(frame, encoded, error)) return false;
    if (!FOutputs.Write(frame, encoded.Gif, time, constants, lines)) {
        error = OutputError();
        return false;
    }
    return WriteProbes(frame, time, error);
}

bool TRenderOutputs::Commit(std::string& error) {
    if (!FOutputs.Finish()) {
        error = OutputError();
        return false;
    }
    std::string reason;
    if (FOutputs.HasGif() && !FGifFile.Commit(reason)) {
        error = "cannot write " + FGifName + ": " + reason;
        return false;
    }
    if (FOutputs.HasCsv() && !FCsvFile.Commit(reason)) {
        error = "cannot write " + FCsvName + ": " + reason;
        return false;
    }
    if (FProbes && !FProbeFile.Commit(reason)) {
        error = "cannot write " + FProbeName + ": " + reason;
        return false;
    }
    return true;
}

#include "tools/render/RenderOutputs.h"

#include <QBuffer>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "export/GifEncoding.h"
#include "tools/render/OutputPaths.h"

namespace {

// Starts a file beside `path` (named `given` in messages); refuses a folder, which the final
// rename could not replace.
int CreateBeside(const std::string& path, const std::string& given, TTemporaryFile& file,
                 std::string& error) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        error = "cannot write " + given + ": " + std::strerror(EISDIR);
        return -1;
    }
    std::string reason;
    const int handle = file.Create(path, reason);
    if (handle < 0) error = "cannot write " + given + ": " + reason;
    return handle;
}

}  // namespace

bool TRenderOutputs::Open(const TRenderOptions& options, std::string& error) {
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
        const int handle = CreateBeside(ResolvedOutputPath(FGifName), FGifName, FGifFile, error);
        if (handle < 0) return false;
        FGif = std::make_unique<TGifWriter>();
        if (!FGif->Open(handle, options.Width, options.Height, options.FramesPerSecond)) {
            error = "cannot write " + *options.GifFile + ": " + FGif->Error();
            return false;
        }
    }
    if (options.CsvFile) {
        FCsvName = *options.CsvFile;
        const int handle = CreateBeside(ResolvedOutputPath(FCsvName), FCsvName, FCsvFile, error);
        if (handle < 0) return false;
        FCsv = std::make_unique<TCsvWriter>();
        if (!FCsv->Open(handle)) {
            error = "cannot write " + *options.CsvFile;
            return false;
        }
    }
    return true;
}

void TRenderOutputs::Encode(const QImage& picture, TEncodedFrame& encoded) const {
    if (FPngDir) {
        encoded.Png.clear();
        QBuffer buffer(&encoded.Png);
        buffer.open(QIODevice::WriteOnly);
        encoded.PngEncoded = picture.save(&buffer, "PNG");
    }
    if (FGif) encoded.Gif = EncodeGifFrame(picture, FGif->FrameDelay());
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
    if (FGif && !FGif->AddEncodedFrame(encoded.Gif)) {
        error = "cannot write the GIF: " + FGif->Error();
        return false;
    }
    if (FCsv && !FCsv->AddFrame(frame, time, constants, lines)) {
        error = "cannot write the CSV file";
        return false;
    }
    return true;
}

bool TRenderOutputs::Commit(std::string& error) {
    if (FGif && !FGif->Close()) {
        error = "cannot write the GIF: " + FGif->Error();
        return false;
    }
    if (FCsv && !FCsv->Close()) {
        error = "cannot write the CSV file";
        return false;
    }
    std::string reason;
    if (FGif && !FGifFile.Commit(reason)) {
        error = "cannot write " + FGifName + ": " + reason;
        return false;
    }
    if (FCsv && !FCsvFile.Commit(reason)) {
        error = "cannot write " + FCsvName + ": " + reason;
        return false;
    }
    return true;
}

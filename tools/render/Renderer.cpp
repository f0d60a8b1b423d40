#include "tools/render/Renderer.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "animation/GraphThd.h"
#include "engine/Tables.h"
#include "platform/FloatError.h"
#include "platform/NumberFormat.h"
#include "platform/qt/Canvas.h"
#include "tools/render/CsvWriter.h"
#include "tools/render/GifWriter.h"
#include "tools/render/RenderOptions.h"
#include "params/ParameterFile.h"
#include "params/ParameterInput.h"

namespace {

// Defaults, then the parameter file, then the single options; k and Dt not given anywhere are
// derived from ω as the window's panel derives them (which may raise, e.g. for ω = 0).
TParameterTexts CollectTexts(const TRenderOptions& options) {
    TParameterTexts texts = DefaultParameterTexts();
    const bool fromFile = options.ParamsFile.has_value();
    if (fromFile) texts = LoadParameterFile(*options.ParamsFile);
    if (options.Omega) texts.Omega = *options.Omega;
    if (options.Constants) texts.Constants = *options.Constants;
    if (options.RMax) texts.RMax = *options.RMax;
    if (options.GridStep) texts.GridStep = *options.GridStep;
    if (!fromFile) {
        if (const auto omega = ReadOmega(texts.Omega)) {
            if (!options.WaveNumber) texts.WaveNumber = WaveNumberText(*omega);
            if (!options.TimeStep) texts.TimeStep = TimeStepText(*omega);
        }
    }
    if (options.WaveNumber) texts.WaveNumber = *options.WaveNumber;
    if (options.TimeStep) texts.TimeStep = *options.TimeStep;
    return texts;
}

void PrintValues(std::ostream& err, const TParameterTexts& texts, const TParameters& values) {
    err << "omega = " << texts.Omega << '\n'
        << "k     = " << FormatExponent(values.WaveNumber, 5) << '\n'
        << "C     = " << texts.Constants << '\n'
        << "dt    = " << FormatExponent(values.TimeStep, 5) << '\n'
        << "rmax  = " << texts.RMax << '\n'
        << "dr    = " << texts.GridStep << '\n';
}

class TProgress {
  public:
    TProgress(std::ostream& err, int total)
        : FErr(err), FTotal(total), FShown(isatty(STDERR_FILENO)) {}
    void Step(int done) {
        if (!FShown) return;
        constexpr int width = 30;
        const int filled = done * width / FTotal;
        FErr << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] "
             << done << '/' << FTotal << std::flush;
        if (done == FTotal) FErr << '\n';
    }

  private:
    std::ostream& FErr;
    int FTotal;
    bool FShown;
};

// The outputs of one run, opened before the first frame so that a path that cannot be written
// fails before any work is done.
class TOutputs {
  public:
    bool Open(const TRenderOptions& options, std::string& error) {
        if (options.PngDir) {
            FPngDir = QString::fromStdString(*options.PngDir);
            if (!QDir().mkpath(FPngDir)) {
                error = "cannot create the folder " + *options.PngDir;
                return false;
            }
        }
        if (options.GifFile) {
            FGif = std::make_unique<TGifWriter>();
            if (!FGif->Open(*options.GifFile, options.Width, options.Height,
                            options.FramesPerSecond)) {
                error = "cannot write " + *options.GifFile + ": " + FGif->Error();
                return false;
            }
        }
        if (options.CsvFile) {
            FCsv = std::make_unique<TCsvWriter>();
            if (!FCsv->Open(*options.CsvFile)) {
                error = "cannot write " + *options.CsvFile;
                return false;
            }
        }
        return true;
    }

    bool Any() const { return !FPngDir.isEmpty() || FGif || FCsv; }

    bool Write(int frame, const TImage& image, const TConstantList& constants, std::string& error) {
        if (!FPngDir.isEmpty()) {
            const QString path = FPngDir + QString::asprintf("/frame-%04d.png", frame);
            if (!image.Picture().save(path, "PNG")) {
                error = "cannot write " + path.toStdString();
                return false;
            }
        }
        if (FGif && !FGif->AddFrame(image.Picture())) {
            error = "cannot write the GIF: " + FGif->Error();
            return false;
        }
        if (FCsv && !FCsv->AddFrame(frame, AnimTime, constants)) {
            error = "cannot write the CSV file";
            return false;
        }
        return true;
    }

    bool Close(std::string& error) {
        if (FGif && !FGif->Close()) {
            error = "cannot write the GIF: " + FGif->Error();
            return false;
        }
        if (FCsv && !FCsv->Close()) {
            error = "cannot write the CSV file";
            return false;
        }
        return true;
    }

  private:
    QString FPngDir;
    std::unique_ptr<TGifWriter> FGif;
    std::unique_ptr<TCsvWriter> FCsv;
};

}  // namespace

int RunRenderer(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::string usageError;
    const auto options = ParseRenderOptions(arguments, usageError);
    if (!options) {
        err << "vortelin-render: " << usageError << "\n\n" << RenderUsage;
        return ExitBadInput;
    }
    if (options->Help) {
        out << RenderUsage;
        return ExitDone;
    }
    if (options->Version) {
        out << "vortelin-render " << VORTELIN_VERSION << '\n';
        return ExitDone;
    }

    BuildTables();
    TImage image(options->Width, options->Height);
    TGraphThread* thread = nullptr;
    TParameterTexts texts;
    TParameters values;
    try {
        texts = CollectTexts(*options);
        if (const auto message = CheckParameters(texts, values)) {
            err << *message << '\n';
            return ExitBadInput;
        }
        thread = new TGraphThread(image, values.Omega, values.TimeStep, values.WaveNumber,
                                  values.RMax, values.GridStep, values.Constants);
    } catch (const EFloatError& error) {
        err << "Errore: " << error.what() << '\n';
        return ExitBadInput;
    }
    PrintValues(err, texts, values);

    TOutputs outputs;
    std::string outputError;
    if (!outputs.Open(*options, outputError)) {
        delete thread;
        err << "vortelin-render: " << outputError << '\n';
        return ExitOutputFailed;
    }

    TProgress progress(err, options->Frames);
    int frames = 0;
    image.SetPresenter([&] {
        if (outputError.empty() &&
            !outputs.Write(frames, image, thread->Constants(), outputError)) {
            thread->Terminate();
        }
        progress.Step(++frames);
        if (frames == options->Frames) thread->Terminate();
    });
    QEventLoop loop;
    std::string fatal;
    thread->OnTerminate = [&](TThread& ended) {
        fatal = ended.FatalMessage();
        loop.quit();
    };
    const auto start = std::chrono::steady_clock::now();
    thread->Resume();
    loop.exec();
    // The thread object deletes itself later; let that happen before its picture goes away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;

    if (!fatal.empty()) {
        err << "Errore: " << fatal << '\n';
        return ExitBadInput;
    }
    if (outputError.empty()) outputs.Close(outputError);
    if (!outputError.empty()) {
        err << "vortelin-render: " << outputError << '\n';
        return ExitOutputFailed;
    }
    if (!outputs.Any()) {
        out << frames << " frames, " << elapsed.count() / frames << " ms per frame\n";
    }
    return ExitDone;
}

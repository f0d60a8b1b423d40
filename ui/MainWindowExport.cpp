// The main window's export of the animation as a GIF or as the CSV of its points: one period
// with the fields' texts, traced and written in the background while the window goes on.

#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QProgressDialog>
#include <QTimer>
#include <exception>
#include <variant>

#include "export/FrameCounts.h"
#include "languages/Language.h"
#include "params/RunSetup.h"
#include "ui/AnimationExport.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"

namespace {

// The dialog polls the export's frame count ten times a second.
constexpr int ProgressIntervalMs = 100;

// A free function, so it calls TMain::tr to keep the texts in that class's translation context.
// The caption serves the frame question, the save dialog and the progress dialog alike.
QString Caption(bool gif) {
    return gif ? TMain::tr("Salva animazione come GIF") : TMain::tr("Salva i punti come CSV");
}

}  // namespace

void TMain::SaveGifClick() {
    StartExport(true);
}

void TMain::SaveCsvClick() {
    StartExport(false);
}

// Works in two halves. First come the checks and questions, where every early return leaves the
// members untouched; then the worker, progress dialog and timer are set up, and the thread is
// started last.
void TMain::StartExport(bool gif) {
    // Export stays set until the deferred step of ExportEnded has run, so two exports cannot
    // overlap.
    if (Export) return;
    TExportRequest request;
    // The same checks and messages as the start button, the geometry's errors included.
    try {
        // Uses the fixed PictureSize, not PicturePixels(), so the file's size does not depend on
        // the screen's scale or the presentation.
        const std::variant<TFrameRun, TFailure> setup =
            SetUpRun(FieldTexts(), PictureSize, PictureSize);
        if (const TFailure* failure = std::get_if<TFailure>(&setup)) {
            ShowFailure(this, *failure);
            return;
        }
        request.Run = std::get<TFrameRun>(setup);
        // Display and source choices are taken now; changing them in the window later does not
        // alter this export.
        request.Run.Picture = PictureOptions;
        request.Run.Source = Source;
        request.Run.ExactLines = ExactLines;
    } catch (const std::exception& error) {
        ShowHandlerError(this, QString::fromStdString(error.what()));
        return;
    }

    // The frames in one period: a Δt of 1/16 of the period gives about 16. No value means there
    // are too many to save without asking.
    const std::optional<int> period =
        FramesExportedWithoutAsking(request.Run.Omega, request.Run.TimeStep);
    if (period) {
        request.Frames = *period;
    } else {
        bool accepted = false;
        request.Frames = QInputDialog::getInt(
            this, Caption(gif),
            tr("Un periodo conta più di %1 fotogrammi. Quanti salvarne?").arg(FramesWithoutAsking),
            FramesWithoutAsking, 1, MaxFrames, 1, &accepted);
        // A cancelled dialog still returns a number, so only `accepted` tells the two cases apart.
        if (!accepted) return;
    }

    const QString path = gif ? AskSavePath(Caption(gif), tr("Animazioni GIF (*.gif)"),
                                           QStringLiteral("gif"), tr("animazione.gif"))
                             : AskSavePath(Caption(gif), tr("File CSV (*.csv)"),
                                           QStringLiteral("csv"), tr("punti.csv"));
    if (path.isEmpty()) return;
    (gif ? request.GifPath : request.CsvPath) = QFile::encodeName(path).toStdString();

    // Copied out before `request` is moved from; the dialog needs it as its maximum.
    const int frames = request.Frames;
    auto work = std::make_unique<TAnimationExport>(std::move(request));
    // A borrowed pointer, taken before ownership passes to the thread. It is valid only as long as
    // Export lives.
    ExportWork = work.get();
    Export = std::make_unique<TThread>(std::move(work));
    Export->OnTerminate = [this](TThread&) { ExportEnded(); };

    ExportProgress = new QProgressDialog(tr("Salvataggio di %1...").arg(QFileInfo(path).fileName()),
                                         tr("Annulla"), 0, frames, this);
    ExportProgress->setWindowTitle(Caption(gif));
    ExportProgress->setWindowModality(Qt::NonModal);
    // With auto-close or auto-reset on, the dialog would reset and vanish at the last frame,
    // before ExportEnded has handled the end.
    ExportProgress->setAutoClose(false);
    ExportProgress->setAutoReset(false);
    ExportProgress->setMinimumDuration(0);
    ExportProgress->setValue(0);
    // Only asks the thread to end; the cleanup still happens in ExportEnded.
    connect(ExportProgress, &QProgressDialog::canceled, this, [this] {
        if (Export) Export->Terminate();
    });
    ExportTimer = new QTimer(this);
    connect(ExportTimer, &QTimer::timeout, this,
            [this] { ExportProgress->setValue(ExportWork->FramesDone()); });
    ExportTimer->start(ProgressIntervalMs);
    UpdatePictureActions();
    // Last, so that the end handler, dialog and timer all exist before the export can finish.
    Export->Resume();
}

void TMain::ExportEnded() {
    // The timer goes first, since its callback uses both ExportProgress and ExportWork.
    ExportTimer->stop();
    ExportTimer->deleteLater();
    ExportTimer = nullptr;
    ExportProgress->hide();
    ExportProgress->deleteLater();
    ExportProgress = nullptr;
    QString failure;
    // A fatal error takes precedence over the outcome. An outcome other than Failed leaves
    // `failure` empty, and no box appears.
    if (const std::string fatal = Export->FatalMessage(); !fatal.empty()) {
        failure = QString::fromStdString(fatal);
    } else if (ExportWork->Outcome() == TExportOutcome::Failed) {
        failure =
            ShownText(ExportFailureContext, ExportFailureMessage)
                .arg(QFile::decodeName(QByteArray::fromStdString(ExportWork->FailedPath())),
                     QFile::decodeName(QByteArray::fromStdString(ExportWork->FailureReason())));
    }
    // The thread is released, and a failure shown, once its end is over: it must not be deleted
    // from inside its own end, and the box's event loop must not run there.
    QTimer::singleShot(0, this, [this, failure] {
        // Deletes the work too, which is why ExportWork is cleared next. The actions are updated
        // after that, when IsExporting() is already false.
        Export.reset();
        ExportWork = nullptr;
        UpdatePictureActions();
        if (!failure.isEmpty()) ShowHandlerError(this, failure);
    });
}

// The main window's run control: start, pause and play, stop, the thread's end, and closing.

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <utility>

#include "ui/About.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/PausePlayCaptions.h"

namespace {

// One frame per display refresh: more would never be seen.
std::chrono::nanoseconds RefreshInterval(const QScreen* screen) {
    constexpr double UnknownRefreshRate = 60;
    const double rate =
        screen != nullptr && screen->refreshRate() > 0 ? screen->refreshRate() : UnknownRefreshRate;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
}

}  // namespace

TMain::~TMain() {
    // Deleting a live thread cancels and joins it: no frame is drawn after this, and
    // ThdTerminated never runs on a window that is going away. An export is cancelled alike,
    // and its unfinished file removed.
    GraphThread.reset();
    Export.reset();
}

void TMain::StartAnimation(const TFrameRun& run) {
    GraphThread.reset();
    // A window moved to a screen of another scale draws the next run at that scale, the size
    // the run was set up for.
    FitPictureToScreen();
    GraphThread = std::make_unique<TGraphThread>(Graph, run.Omega, run.TimeStep, run.WaveNumber,
                                                 run.Geometry.RMax, run.Geometry.GridStep,
                                                 run.Constants);
    TGraphThread* const thread = GraphThread.get();
    thread->SetSource(Source, ExactLines);
    thread->SetPictureOptions(PictureOptions);
    thread->SetFrameInterval(RefreshInterval(screen()));
    DisattivaBut->setEnabled(true);
    PausePlay->setEnabled(true);
    DisableKeepingFocus({AttivaBut}, DisattivaBut);
    thread->OnTerminate = [this](TThread& sender) { ThdTerminated(sender); };
    ThreadRunning = true;
    UpdatePictureActions();
    thread->Resume();
}

void TMain::DisableKeepingFocus(std::initializer_list<QPushButton*> buttons, QPushButton* next) {
    // Qt would pass the focus of a disabled button on along the tab order, possibly into
    // FreqEdit, whose focus handler then replaces the typed k and Dt: only the user may do that.
    // The window's focus widget counts even while a modal box has the input.
    for (QPushButton* button : buttons) {
        if (focusWidget() == button) next->setFocus(Qt::OtherFocusReason);
    }
    for (QPushButton* button : buttons) button->setEnabled(false);
}

void TMain::PausePlayClick() {
    if (!ThreadRunning) return;
    Paused = !Paused;
    if (Paused) {
        GraphThread->Suspend();
    } else {
        GraphThread->Resume();
    }
    PausePlay->setText(Paused ? PlayCaption() : PauseCaption());
    UpdatePictureActions();
}

bool TMain::IsRunHalted() const {
    return ThreadRunning && Paused && GraphThread->IsHalted();
}

void TMain::DisattivaButClick() {
    if (ThreadRunning) GraphThread->Terminate();
}

void TMain::ThdTerminated(TThread& sender) {
    AttivaBut->setEnabled(true);
    DisableKeepingFocus({DisattivaBut, PausePlay}, AttivaBut);
    // A pause requested just as the last frame ended must not leave "Play" on an idle button.
    Paused = false;
    PausePlay->setText(PauseCaption());
    ThreadRunning = false;
    UpdatePictureActions();
    // A size the run may not have lived to take: the empty grid at that size instead.
    if (std::exchange(RefitAtRunEnd, false)) RefitPicture();
    if (DefaultsPending) {
        DefaultsPending = false;
        FormCreate();
    }
    // The thread is released, and an error shown, once its end is over: it must not be deleted
    // from inside its own end, and the box's event loop must not run there.
    const std::string fatal = sender.FatalMessage();
    QTimer::singleShot(0, this, [this, fatal] {
        if (!ThreadRunning) GraphThread.reset();
        if (!fatal.empty()) ShowHandlerError(this, QString::fromStdString(fatal));
    });
}

void TMain::InofButClick() {
    AboutBox->exec();
}

void TMain::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TMain::FormClose() {
    // Only asks the thread to stop; the window's destruction cancels whatever is still running,
    // paused threads and frames waiting to be drawn included.
    if (ThreadRunning) GraphThread->Terminate();
}

// The main window's presentation: its picture on a whole screen, traced and drawn at that
// screen's device pixels, while the window itself stays as it is.

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "engine/EngineState.h"
#include "platform/FloatError.h"
#include "qt/PicturePainter.h"
#include "ui/GraphView.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/PresentationView.h"

namespace {

// The picture's side in device pixels, its fonts' scale and its lines' width.
struct TPictureFit {
    int Side;
    double FontScale;
    int LineWidth;
};

TPictureFit PresentationFit(int side) {
    return {side, side / double(TMain::PictureSize), PresentationLineWidth(side)};
}

// Where the window's picture is shown now: its own view at its screen's scale, or the
// presentation.
TPictureFit FitOf(const TMain& window) {
    if (window.IsPresenting()) return PresentationFit(TPresentationView::SideOn(*window.screen()));
    const double scale = window.devicePixelRatioF();
    return {qRound(TMain::PictureSize * scale), scale, 1};
}

}  // namespace

bool TMain::IsPresenting() const {
    return Presentation != nullptr && Presentation->isVisible();
}

void TMain::AddPresentationItem() {
    PresentAction = new QAction(tr("Presentazione"), this);
    PresentAction->setCheckable(true);
    PresentAction->setShortcut(QKeySequence(Qt::Key_F11));
    PresentAction->setShortcutContext(Qt::WindowShortcut);
    addAction(PresentAction);
    PictureMenu->addSeparator();
    PictureMenu->addAction(PresentAction);
    connect(PresentAction, &QAction::triggered, this, &TMain::PresentClick);
}

void TMain::PresentClick(bool presenting) {
    if (presenting) {
        EnterPresentation();
    } else {
        LeavePresentation();
    }
}

void TMain::EnterPresentation() {
    PresentAction->setChecked(true);
    if (IsPresenting()) return;
    if (Presentation == nullptr) {
        Presentation = new TPresentationView(Graph, this);
        // The window's shortcuts (F11, the Right arrow, saving and copying) answer there too;
        // Escape leaves the presentation there rather than removing the probe.
        for (QAction* action : actions()) {
            if (action != RemoveProbeAction) Presentation->addAction(action);
        }
        Presentation->OnLeave = [this] { LeavePresentation(); };
        Presentation->OnPausePlay = [this] { PausePlayClick(); };
        Presentation->OnMenu = [this](QPoint where) { PictureMenu->popup(where); };
    }
    Presentation->SetBackground(PictureColour(PictureOptions.Palette, TColourRole::Background));
    QScreen* const shownOn = screen();
    Presentation->ShowOn(*shownOn);
    RefitPicture();
}

void TMain::LeavePresentation() {
    PresentAction->setChecked(false);
    if (!IsPresenting()) return;
    Presentation->hide();
    RefitPicture();
    activateWindow();
    GraphView->update();
}

int TMain::PicturePixels() const {
    return FitOf(*this).Side;
}

void TMain::FitPictureToScreen() {
    const TPictureFit fit = FitOf(*this);
    if (Graph.Width() != fit.Side || Graph.Height() != fit.Side) Graph.Resize(fit.Side, fit.Side);
    Graph.Canvas().SetFontScale(fit.FontScale);
    Graph.Canvas().SetLineWidth(fit.LineWidth);
}

void TMain::RefitPicture() {
    const TPictureFit fit = FitOf(*this);
    // The canvas is drawn on only inside hand-overs, on this thread: its settings can change
    // now, the picture's size only with the frame that brings it, since the animation thread
    // thins its lines for that size. Asked again, the run takes the latest size.
    Graph.Canvas().SetFontScale(fit.FontScale);
    Graph.Canvas().SetLineWidth(fit.LineWidth);
    if (ThreadRunning) {
        GraphThread->ResizePicture(fit.Side, fit.Side);
        RefitAtRunEnd = true;
        return;
    }
    if (Graph.Width() == fit.Side && Graph.Height() == fit.Side) return;
    try {
        SetViewGeometry(fit.Side, fit.Side);
    } catch (const EFloatError& error) {
        ShowHandlerError(this, QString::fromUtf8(error.what()));
        return;
    }
    Graph.Resize(fit.Side, fit.Side);
    DrawEmptyGrid();
}

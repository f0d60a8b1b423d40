// The main window's display options: the projector's colours, the overlays with the pattern's
// scale and the probe, all in the picture's menu; the palette, the overlays and the scale are
// remembered between runs.

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>
#include <utility>

#include "animation/GraphThd.h"
#include "engine/EngineState.h"
#include "qt/Canvas.h"
#include "qt/PicturePainter.h"
#include "qt/PolarGridPainter.h"
#include "ui/GraphView.h"
#include "ui/MainWindow.h"
#include "ui/PresentationView.h"
#include "ui/ProgramSettings.h"

namespace {

// These keys name values already stored for the user; renaming one makes the saved choice
// unreadable.
const QString PaletteKey = QStringLiteral("picture/palette");
const QString OverlaysKey = QStringLiteral("picture/show");
// The comma list of the overlays does not name the pattern's scale.
const QString PatternDecibelsKey = QStringLiteral("picture/pattern-db");

// The initial state is set before anything is connected to the action, so building the menu
// triggers no toggle handler and writes no settings.
QAction* CheckableAction(const QString& caption, bool checked, QObject* parent) {
    auto* action = new QAction(caption, parent);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

}  // namespace

// Must run before BuildDisplayMenu, which takes the items' check marks from PictureOptions.
void TMain::LoadDisplaySettings() {
    QSettings settings = ProgramSettings();
    // What another version wrote and this one does not know is left at the defaults.
    if (const auto palette = PaletteNamed(settings.value(PaletteKey).toString().toStdString()))
        PictureOptions.Palette = *palette;
    if (const auto overlays = OverlaysNamed(settings.value(OverlaysKey).toString().toStdString()))
        PictureOptions.Overlays = *overlays;
    // Read after the overlays, because assigning the whole TOverlays above also replaces its
    // PatternDecibels flag.
    PictureOptions.Overlays.PatternDecibels = settings.value(PatternDecibelsKey, false).toBool();
}

void TMain::BuildDisplayMenu() {
    ProjectorAction = CheckableAction(tr("Colori per proiettore"),
                                      PictureOptions.Palette == TPalette::Projector, this);
    const TOverlays& shown = PictureOptions.Overlays;
    WavelengthAction = CheckableAction(tr("Lunghezza d'onda"), shown.Wavelength, this);
    ZonesAction = CheckableAction(tr("Zone"), shown.Zones, this);
    TimeAction = CheckableAction(tr("Tempo in periodi"), shown.Time, this);
    PatternAction = CheckableAction(tr("Diagramma di radiazione"), shown.Pattern, this);
    PatternDecibelsAction = CheckableAction(tr("Diagramma in dB"), shown.PatternDecibels, this);
    MagneticAction = CheckableAction(tr("Campo magnetico"), shown.Magnetic, this);
    EnergyAction = CheckableAction(tr("Flusso di energia"), shown.Energy, this);
    ChartAction = CheckableAction(tr("Grafico della sonda"), shown.Chart, this);
    RemoveProbeAction = new QAction(tr("Togli la sonda"), this);
    RemoveProbeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    RemoveProbeAction->setShortcutContext(Qt::WindowShortcut);
    // Added to the window as well as to the menu, so that Escape works while the menu is closed.
    addAction(RemoveProbeAction);

    PictureMenu->addSeparator();
    PictureMenu->addAction(ProjectorAction);
    QMenu* const show = PictureMenu->addMenu(tr("Mostra"));
    PictureMenu->addAction(RemoveProbeAction);

    connect(ProjectorAction, &QAction::toggled, this, &TMain::DisplayActionToggled);
    // OverlayActions reads the action members, so this loop has to come after all of them are
    // created.
    for (const auto& [action, flag] : OverlayActions()) {
        show->addAction(action);
        connect(action, &QAction::toggled, this, &TMain::DisplayActionToggled);
    }
    connect(RemoveProbeAction, &QAction::triggered, this, &TMain::RemoveProbe);
    connect(GraphView, &TGraphView::ProbeRequested, this, &TMain::PlaceProbe);
    // There is no probe at first. While the action is disabled its Escape shortcut does not fire
    // either.
    RemoveProbeAction->setEnabled(false);
}

// Pairs each item with a pointer to its flag, so that building the submenu, reading the check
// marks and setting them all loop over one list. An overlay added here is covered by all three,
// once BuildDisplayMenu creates its action.
std::vector<std::pair<QAction*, bool TOverlays::*>> TMain::OverlayActions() const {
    return {{WavelengthAction, &TOverlays::Wavelength}, {ZonesAction, &TOverlays::Zones},
            {TimeAction, &TOverlays::Time},             {PatternAction, &TOverlays::Pattern},
            {PatternDecibelsAction, &TOverlays::PatternDecibels},
            {MagneticAction, &TOverlays::Magnetic},     {EnergyAction, &TOverlays::Energy},
            {ChartAction, &TOverlays::Chart}};
}

// Rebuilds the palette and every overlay flag from the check marks, whichever item was toggled:
// with only Zones and Time checked, those two flags become true and the others false. The probe is
// left alone and is not saved.
void TMain::DisplayActionToggled() {
    PictureOptions.Palette =
        ProjectorAction->isChecked() ? TPalette::Projector : TPalette::Classic;
    for (const auto& [action, flag] : OverlayActions()) PictureOptions.Overlays.*flag = action->isChecked();
    QSettings settings = ProgramSettings();
    // fromUtf8 gets a bare pointer here and reads up to a terminating zero, so the text NameOf
    // returns must end in one.
    settings.setValue(PaletteKey, QString::fromUtf8(NameOf(PictureOptions.Palette).data()));
    settings.setValue(OverlaysKey, QString::fromStdString(NamesOf(PictureOptions.Overlays)));
    settings.setValue(PatternDecibelsKey, PictureOptions.Overlays.PatternDecibels);
    PictureOptionsChanged();
}

// An absent value means "leave as it is"; with all three absent nothing is redrawn.
void TMain::ShowDisplayOptions(std::optional<TPalette> palette, std::optional<TOverlays> overlays,
                              std::optional<bool> patternDecibels) {
    if (!palette && !overlays && !patternDecibels) return;
    if (palette) PictureOptions.Palette = *palette;
    if (overlays) {
        // The flag is carried across the assignment. With decibels on and `overlays` naming only
        // the zones, the result is zones with decibels still on; a `patternDecibels` of false then
        // turns them off.
        const bool decibels = PictureOptions.Overlays.PatternDecibels;
        PictureOptions.Overlays = *overlays;
        PictureOptions.Overlays.PatternDecibels = decibels;
    }
    if (patternDecibels) PictureOptions.Overlays.PatternDecibels = *patternDecibels;
    std::vector<std::pair<QAction*, bool>> checks = {
        {ProjectorAction, PictureOptions.Palette == TPalette::Projector}};
    for (const auto& [action, flag] : OverlayActions())
        checks.push_back({action, PictureOptions.Overlays.*flag});
    // The items show what is shown without writing the settings, as a toggle would.
    for (const auto& [action, checked] : checks) {
        // Lives for one pass of the loop, so each action emits signals again as soon as its mark
        // is set.
        const QSignalBlocker quiet(action);
        action->setChecked(checked);
    }
    PictureOptionsChanged();
}

void TMain::PlaceProbe(QPointF pixel) {
    // Replaces the whole list, so a second click moves the probe instead of adding another. The
    // pixel is converted with the geometry in force at the time of the click.
    PictureOptions.Probes = {ProbePointAt(CurrentRunGeometry(), pixel.x(), pixel.y())};
    RemoveProbeAction->setEnabled(true);
    PictureOptionsChanged();
}

void TMain::RemoveProbe() {
    // Without a probe there is nothing to redraw.
    if (PictureOptions.Probes.empty()) return;
    PictureOptions.Probes.clear();
    RemoveProbeAction->setEnabled(false);
    PictureOptionsChanged();
}

void TMain::PictureOptionsChanged() {
    // The view is null until the presentation is first entered; after that it is kept while
    // hidden, and so its background is updated then too.
    if (Presentation != nullptr) {
        Presentation->SetBackground(PictureColour(PictureOptions.Palette, TColourRole::Background));
        Presentation->update();
    }
    // A run draws its next frame so; without one the empty grid is drawn again at once.
    if (ThreadRunning) {
        // During a run the thread draws on Graph, so the window only hands over the options and
        // does not paint.
        GraphThread->SetPictureOptions(PictureOptions);
    } else {
        DrawEmptyGrid();
    }
}

// Callers must make sure no run is drawing. The geometry has to be set beforehand, as FormCreate
// does with SetRunGeometry. The fill comes first because it covers the whole picture, and Present
// comes last, once the grid is complete.
void TMain::DrawEmptyGrid() {
    TCanvas& canvas = Graph.Canvas();
    canvas.SetBrushColor(PictureColour(PictureOptions.Palette, TColourRole::Background));
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, Graph.Width(), Graph.Height());
    DrawPolarGrid(Graph, CurrentRunGeometry(), RMax, GridStep, GridAngleStep, 0,
                  PictureOptions.Palette);
    Graph.Present();
}

#pragma once
// The main window: the drawing area on the left, the control panel with the six parameter
// fields and the run buttons on the right.

#include <QWidget>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "animation/GraphThd.h"
#include "frames/PictureDescription.h"
#include "params/LaunchSettings.h"
#include "params/PictureSide.h"
#include "params/ParameterInput.h"
#include "params/RunSetup.h"
#include "sources/SourceDescription.h"
#include "ui/WindowCommandLine.h"
#include "qt/Canvas.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressDialog;
class QPushButton;
class QTimer;
class TAboutBox;
class TAnimationExport;
class TGraphView;
class TParameterEdit;
class TPresentationView;

class TMain : public QWidget {
    Q_OBJECT

  public:
    static constexpr int PictureSize = ClassicPictureSide;

    // Builds the window and runs FormCreate, then creates the About box hidden.
    TMain();
    // Cancels a live animation thread before the picture it draws on goes away.
    ~TMain() override;

    // The picture the animation draws; GraphView shows it. PictureSize square in the window's
    // units, traced and drawn at the screen's device pixels.
    TImage Graph{PictureSize, PictureSize};

    QFrame* Panel1;
    TGraphView* GraphView;
    QFrame* Panel2;
    QLabel* Label1;
    TParameterEdit* FreqEdit;
    QLabel* Label2;
    TParameterEdit* KEdit;
    QLabel* Label3;
    TParameterEdit* Cedit;
    QLabel* Label4;
    TParameterEdit* DTEdit;
    QLabel* Label5;
    TParameterEdit* REdit;
    QLabel* Label6;
    TParameterEdit* DREdit;
    QPushButton* AttivaBut;
    QPushButton* DisattivaBut;
    QPushButton* PausePlay;
    QPushButton* Button1;
    QFrame* Bevel1;
    QPushButton* Button2;
    QPushButton* Button3;
    QFrame* Bevel2;
    QPushButton* InofBut;
    QPushButton* CloseBut;
    TAboutBox* AboutBox;

    // The picture's context menu; its actions also answer their shortcuts in the whole window.
    QMenu* PictureMenu;
    QAction* SavePngAction;
    QAction* SaveGifAction;
    QAction* SaveCsvAction;
    QAction* CopyAction;
    QAction* StepAction;
    // Checked while the picture is presented on a whole screen (also F11).
    QAction* PresentAction;
    // The presentation's full-screen view, made when first entered; hidden when left.
    TPresentationView* Presentation = nullptr;

    // How the picture is shown: the projector's colours, the overlays, the pattern's scale, the
    // probe's removal.
    QAction* ProjectorAction;
    QAction* WavelengthAction;
    QAction* ZonesAction;
    QAction* TimeAction;
    QAction* PatternAction;
    QAction* PatternDecibelsAction;
    QAction* MagneticAction;
    QAction* EnergyAction;
    QAction* ChartAction;
    QAction* RemoveProbeAction;
    // The palette, overlays and probe shown; written only by the display handlers below.
    const TPictureOptions& ShownPictureOptions() const { return PictureOptions; }

    // What radiates (a dialog) and whether the Hertzian dipole's lines are traced exactly.
    QAction* SourceAction;
    QAction* ExactLinesAction;
    // What the next run and export draw; written only by the source's handlers below.
    const TSource& ChosenSource() const { return Source; }
    bool ExactLinesChosen() const { return ExactLines; }

    // Takes what a command line gave: the fields show its texts; a value that failed is
    // reported in the box the start button shows for it, and nothing starts; otherwise the
    // palette, overlays, source and exact lines it names are used (not remembered),
    // `Presentation` enters the presentation and `Play` presses the start button.
    void Launch(const TWindowLaunch& launch);

    // True from a successful start until the animation thread has reported its end.
    bool IsThreadRunning() const { return ThreadRunning; }
    // True while a paused run's thread waits at its pause with no frame left to draw.
    bool IsRunHalted() const;
    // How many pictures have been shown, and the time of the last frame a run showed.
    int FramesShown() const { return ShownFrames; }
    float ShownTime() const { return ShownFrameTime; }
    // True while the picture is presented on a whole screen.
    bool IsPresenting() const;
    // True from the start of a GIF or CSV export until its end has been handled.
    bool IsExporting() const { return Export != nullptr; }
    // The progress of the export that runs, if any; cancelling it ends the export.
    QProgressDialog* ExportProgress = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The right button on the picture, or the menu key anywhere but in a field.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void BuildLayout();
    void BuildParameterFields();
    void BuildButtons();
    void SetTabOrder();
    // Accessible names and descriptions of the controls and the picture.
    void DescribeForAssistiveTechnology();
    void ConnectHandlers();

    // Parameter entry.
    void FormCreate();
    void FreqEditExit();
    // FreqEditExit for the field's focus signals, with its error shown in a box.
    void FreqEditFocusChanged();
    void AttivaButClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    TParameterTexts FieldTexts() const;
    void SetFieldTexts(const TParameterTexts& texts);

    // Run control.
    void StartAnimation(const TFrameRun& run);
    void PausePlayClick();
    void DisattivaButClick();
    void ThdTerminated(TThread& sender);
    // Disables `buttons`; the focus of one of them goes to `next`, the button enabled instead.
    void DisableKeepingFocus(std::initializer_list<QPushButton*> buttons, QPushButton* next);
    void InofButClick();
    void FormClose();

    // The picture's menu.
    void BuildPictureMenu();
    void UpdatePictureActions();
    void PresentGraph();
    // Gives the picture the device pixels it is shown at, with fonts and lines to match, before
    // a run or the empty grid is drawn: the window's view at its screen's scale, rounded to
    // whole pixels, or the presentation's square.
    void FitPictureToScreen();
    // The picture's side in pixels where it is shown, as FitPictureToScreen sets it.
    int PicturePixels() const;

    // The presentation (MainWindowPresentation.cpp).
    void AddPresentationItem();
    void PresentClick(bool presenting);
    void EnterPresentation();
    void LeavePresentation();
    // Has the picture take the size it is now shown at: a live run traces its next frame at
    // that size, from the same time; without one the empty grid is drawn again.
    void RefitPicture();
    void SavePngClick();
    void CopyClick();
    void StepClick();
    void SaveGifClick();
    void SaveCsvClick();
    // Checks the fields as the start button does, asks how many frames when a period is long,
    // asks where, and starts the export in the background.
    void StartExport(bool gif);
    void ExportEnded();
    // Asks where to save, starting in the folder of the last save; empty when cancelled.
    QString AskSavePath(const QString& caption, const QString& filter, const QString& suffix,
                        const QString& name);

    // The display options (MainWindowDisplay.cpp).
    void LoadDisplaySettings();
    void BuildDisplayMenu();
    // Each overlay's item in the menu beside its flag, the pattern's scale among them, in the
    // menu's order.
    std::vector<std::pair<QAction*, bool TOverlays::*>> OverlayActions() const;
    void DisplayActionToggled();
    // Shows `palette`, `overlays` (their list: the pattern's scale stays) and the pattern's
    // scale where given, as the menu's items would, without remembering them.
    void ShowDisplayOptions(std::optional<TPalette> palette, std::optional<TOverlays> overlays,
                            std::optional<bool> patternDecibels);
    // Shift and a click on the picture, at `pixel` of the picture: the probe goes there.
    void PlaceProbe(QPointF pixel);
    void RemoveProbe();
    // Hands the options to the run, whose next frame shows them, or draws the empty grid anew.
    void PictureOptionsChanged();
    // The picture cleared to the palette's background with the grid at t = 0.
    void DrawEmptyGrid();
    TPictureOptions PictureOptions;

    // The source (MainWindowSource.cpp).
    void LoadSourceSettings();
    void BuildSourceMenu();
    // Opens the source's dialog and takes and remembers what it chose.
    void SourceClick();
    void ExactLinesToggled(bool exact);
    // Uses `source` and `exactLines` where given, without remembering them.
    void UseSource(std::optional<TSource> source, std::optional<bool> exactLines);
    TSource Source;
    bool ExactLines = false;

    // The run's thread, owned here: replaced by the next run, released once a run has ended.
    std::unique_ptr<TGraphThread> GraphThread;
    bool ThreadRunning = false;
    // The run waits at a pause; written by PausePlayClick and cleared when the run ends.
    bool Paused = false;
    // The defaults button was pressed during a run: FormCreate runs once the thread has ended.
    bool DefaultsPending = false;
    // The run was asked to resize the picture: its end checks that it did.
    bool RefitAtRunEnd = false;
    int ShownFrames = 0;
    float ShownFrameTime = 0;
    // Where the last save went; the save dialogs start there.
    QString SaveFolder;
    // The export that runs, owned here; released once its end has been handled.
    std::unique_ptr<TThread> Export;
    TAnimationExport* ExportWork = nullptr;  // owned by Export
    QTimer* ExportTimer = nullptr;           // shows its progress
};

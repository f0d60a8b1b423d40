// The main window's parameter entry: defaults, derivation of k and Dt, the start button's checks
// and the parameter file.

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <exception>
#include <variant>

#include "params/ParameterFile.h"
#include "params/RunSetup.h"
#include "platform/FloatMath.h"
#include "platform/NumberSyntax.h"
#include "ui/HintText.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/ParameterEdit.h"

namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// A default text is a valid number by construction.
float DefaultValue(const std::string& text) {
    return StoreSingle(*ReadNumber(text));
}

std::string ParameterFileOfProgram() {
    return ParameterFilePath(
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

}  // namespace

void TMain::FormCreate() {
    const TParameterTexts defaults = DefaultParameterTexts();
    FreqEdit->setText(ToQt(defaults.Omega));
    Cedit->setText(ToQt(defaults.Constants));
    Cedit->setToolTip(ToolTipOfHint(ExpandHintBreaks(Cedit->toolTip())));
    DTEdit->setToolTip(ToolTipOfHint(ExpandHintBreaks(DTEdit->toolTip())));
    // Numbers are always formatted with "." as the decimal separator: nothing to set here.

    FitPictureToScreen();

    REdit->setText(ToQt(defaults.RMax));
    DREdit->setText(ToQt(defaults.GridStep));
    // The grid needs the geometry now. The radial step that comes with it (the start-up once set
    // a fifth of it) is read only by the tracer, after a run has set its own.
    SetRunGeometry(DefaultValue(defaults.RMax), DefaultValue(defaults.GridStep), Graph.Width(),
                   Graph.Height());
    DrawEmptyGrid();

    ThreadRunning = false;
    FreqEditExit();
}

void TMain::FreqEditFocusChanged() {
    // Called from inside Qt's focus handling, which no exception may cross: the error (ω of
    // zero) is shown here, in the box an uncaught error would have.
    try {
        FreqEditExit();
    } catch (const std::exception& error) {
        ShowUncaughtError(this, QString::fromStdString(error.what()));
    }
}

void TMain::FreqEditExit() {
    // A text that is no number changes nothing; the start button's checks report it.
    const std::optional<float> omega = ReadOmega(FreqEdit->text().toStdString());
    if (!omega) return;
    KEdit->setText(ToQt(WaveNumberText(*omega)));
    DTEdit->setText(ToQt(TimeStepText(*omega)));
}

void TMain::AttivaButClick() {
    try {
        const int pixels = PicturePixels();
        const std::variant<TFrameRun, TFailure> setup = SetUpRun(FieldTexts(), pixels, pixels);
        if (const TFailure* failure = std::get_if<TFailure>(&setup)) {
            ShowFailure(this, *failure);
            return;
        }
        StartAnimation(std::get<TFrameRun>(setup));
    } catch (const std::exception& error) {
        ShowHandlerError(this, ToQt(error.what()));
    }
}

void TMain::Launch(const TWindowLaunch& launch) {
    const TSettingsRead& read = launch.Settings;
    SetFieldTexts(read.Settings.Texts);
    if (read.Failure) {
        ShowFailure(this, *read.Failure);
        return;
    }
    ShowDisplayOptions(launch.Palette, launch.Overlays, launch.PatternDecibels);
    UseSource(launch.Source, launch.ExactLines);
    if (read.Settings.Presentation) EnterPresentation();
    if (read.Settings.Play) AttivaButClick();
}

void TMain::Button1Click() {
    if (!ThreadRunning) {
        FormCreate();
        return;
    }
    // The engine values must not change under a running frame: the run is stopped first, and
    // ThdTerminated restores the defaults once the thread has ended.
    DefaultsPending = true;
    if (Paused) PausePlayClick();
    DisattivaButClick();
}

void TMain::Button2Click() {
    SaveParameterFile(ParameterFileOfProgram(), FieldTexts());
}

void TMain::Button3Click() {
    SetFieldTexts(LoadParameterFile(ParameterFileOfProgram()));
}

TParameterTexts TMain::FieldTexts() const {
    return {FreqEdit->text().toStdString(), KEdit->text().toStdString(),
            Cedit->text().toStdString(),    DTEdit->text().toStdString(),
            REdit->text().toStdString(),    DREdit->text().toStdString()};
}

void TMain::SetFieldTexts(const TParameterTexts& texts) {
    FreqEdit->setText(ToQt(texts.Omega));
    KEdit->setText(ToQt(texts.WaveNumber));
    Cedit->setText(ToQt(texts.Constants));
    DTEdit->setText(ToQt(texts.TimeStep));
    REdit->setText(ToQt(texts.RMax));
    DREdit->setText(ToQt(texts.GridStep));
}

// The main window's source: what radiates, chosen in a dialog from the picture's menu, and
// whether the Hertzian dipole's lines are traced exactly, an item of the same menu. Both are
// remembered between runs, as the display options are, and reach each run and export from its
// start.

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>

#include "params/SourceSettings.h"
#include "ui/MainWindow.h"
#include "ui/ProgramSettings.h"
#include "ui/SourceDialog.h"

namespace {

const QString ExactLinesKey = QStringLiteral("picture/exact");

// Each setting under the name a command line gives it: picture/source, picture/length ...
QString SourceKey(ESourceSetting setting) {
    return QStringLiteral("picture/") + QString::fromUtf8(NameOf(setting).data());
}

}  // namespace

void TMain::LoadSourceSettings() {
    QSettings settings = ProgramSettings();
    TSource source;
    bool readable = true;
    for (const ESourceSetting setting : SourceSettings) {
        const QVariant value = settings.value(SourceKey(setting));
        if (value.isValid())
            readable =
                readable && !ReadSourceSetting(setting, value.toString().toStdString(), source);
    }
    // What another version wrote and this one does not know leaves the default source.
    if (readable && !CheckSource(source)) Source = source;
    ExactLines = settings.value(ExactLinesKey, false).toBool();
}

void TMain::BuildSourceMenu() {
    SourceAction = new QAction(tr("Sorgente..."), this);
    ExactLinesAction = new QAction(tr("Linee esatte"), this);
    ExactLinesAction->setCheckable(true);
    ExactLinesAction->setChecked(ExactLines);
    PictureMenu->addSeparator();
    PictureMenu->addActions({SourceAction, ExactLinesAction});
    connect(SourceAction, &QAction::triggered, this, &TMain::SourceClick);
    connect(ExactLinesAction, &QAction::toggled, this, &TMain::ExactLinesToggled);
}

void TMain::SourceClick() {
    TSourceDialog dialog(Source, this);
    if (dialog.exec() != QDialog::Accepted) return;
    Source = dialog.Chosen();
    QSettings settings = ProgramSettings();
    for (const ESourceSetting setting : SourceSettings)
        settings.setValue(SourceKey(setting),
                          QString::fromStdString(SourceSettingText(setting, Source)));
}

void TMain::ExactLinesToggled(bool exact) {
    ExactLines = exact;
    ProgramSettings().setValue(ExactLinesKey, exact);
}

void TMain::UseSource(std::optional<TSource> source, std::optional<bool> exactLines) {
    if (source) Source = *source;
    if (exactLines) {
        ExactLines = *exactLines;
        // The item shows it without writing the settings, as a toggle would.
        const QSignalBlocker quiet(ExactLinesAction);
        ExactLinesAction->setChecked(ExactLines);
    }
}

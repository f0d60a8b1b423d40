/*
 * Fills a form from a source and turns the form back into a source when OK is pressed. The
 * constructor sets up the widgets, then enables the fields that the chosen kind uses;
 * EnableUsedFields does so again whenever the kind or the element changes. accept() relies on that
 * enabled state to decide which bad texts matter. It works on a copy and replaces FChosen only
 * once the whole copy has passed, so until then Chosen() still gives the source the dialog was
 * opened with.
 */
#include "ui/SourceDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "params/ParameterInput.h"
#include "ui/ClassicFont.h"
#include "ui/MessageBoxes.h"
#include "ui/ParameterEdit.h"

namespace {

QString SettingText(ESourceSetting setting, const TSource& source) {
    return QString::fromStdString(SourceSettingText(setting, source));
}

}  // namespace

// CustomizeWindowHint turns off the default title bar hints, so the title, the system menu and the
// close button have to be asked for one by one.
TSourceDialog::TSourceDialog(const TSource& source, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FChosen(source) {
    setWindowTitle(tr("Sorgente"));
    setFont(ClassicFont(11));

    DipoleButton = new QRadioButton(tr("&Dipolo hertziano"), this);
    AntennaButton = new QRadioButton(tr("&Antenna"), this);
    ArrayButton = new QRadioButton(tr("Sc&hiera"), this);
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* button : {DipoleButton, AntennaButton, ArrayButton})
        kinds->addButton(button);
    (source.Kind == ESourceKind::Dipole    ? DipoleButton
     : source.Kind == ESourceKind::Antenna ? AntennaButton
                                           : ArrayButton)
        ->setChecked(true);
    DipoleButton->setAccessibleDescription(tr("Il dipolo oscillante, la sorgente di default."));
    AntennaButton->setAccessibleDescription(tr("Un'antenna alimentata al centro, lunga L/λ."));
    ArrayButton->setAccessibleDescription(
        tr("N elementi uguali sull'asse, a distanza d/λ, l'i-esimo alimentato con la fase i·φ."));

    // Makes one number field, its text taken from FChosen. The range is only told to the user
    // here, as tooltip and accessible description; the field's text is checked in accept().
    const auto field = [this](ESourceSetting setting, const QString& name, const QString& range) {
        auto* edit = new TParameterEdit(FilterFieldKey, this);
        edit->setText(SettingText(setting, FChosen));
        edit->setToolTip(range);
        edit->setAccessibleName(name);
        edit->setAccessibleDescription(range);
        return edit;
    };
    LengthEdit = field(ESourceSetting::Length, tr("Lunghezza dell'antenna L/λ"),
                       tr("Da 0.05 a 3 lunghezze d'onda."));
    ElementsEdit = field(ESourceSetting::Elements, tr("Numero di elementi N"),
                         tr("Un numero intero da 2 a 8."));
    SpacingEdit = field(ESourceSetting::Spacing, tr("Spaziatura d/λ"),
                        tr("Da 0.05 a 2 lunghezze d'onda; per le antenne almeno la loro "
                           "lunghezza."));
    PhaseEdit = field(ESourceSetting::Phase, tr("Fase φ in gradi"),
                      tr("Da -180 a 180 gradi: quanto ogni elemento anticipa quello sotto di sé."));
    ElementBox = new QComboBox(this);
    ElementBox->addItems({tr("Dipolo hertziano"), tr("Antenna")});
    // Index 1 stands for the antenna. EnableUsedFields and accept() test for the same index, so
    // the order of the two items above must not change alone.
    ElementBox->setCurrentIndex(source.Element == EElementKind::Antenna ? 1 : 0);
    ElementBox->setAccessibleName(tr("Elemento della schiera"));
    ElementBox->setAccessibleDescription(tr("Dipoli hertziani o antenne della lunghezza L/λ."));

    auto* form = new QFormLayout;
    const std::pair<QWidget*, QString> rows[] = {{LengthEdit, tr("&Lunghezza L/λ:")},
                                                 {ElementsEdit, tr("&Elementi N:")},
                                                 {SpacingEdit, tr("S&paziatura d/λ:")},
                                                 {PhaseEdit, tr("&Fase φ (gradi):")},
                                                 {ElementBox, tr("Ele&mento:")}};
    for (const auto& [widget, caption] : rows) {
        auto* label = new QLabel(caption, this);
        // The buddy gives the caption's & shortcut its target: Alt and that letter move the focus
        // to the widget.
        label->setBuddy(widget);
        form->addRow(label, widget);
        // Keeps the pair so that EnableUsedFields can dim the label along with its widget.
        FLabels.emplace_back(widget, label);
    }

    // A run that is animating keeps what it started with, as it keeps the fields' texts.
    auto* note = new QLabel(tr("Vale dal prossimo avvio e dal prossimo salvataggio "
                               "dell'animazione."),
                            this);
    note->setWordWrap(true);

    // The roles, not the order of the calls, decide where the platform's style places the two
    // buttons.
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("Annulla"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    ok->setAccessibleDescription(tr("Sceglie questa sorgente."));
    cancel->setAccessibleDescription(tr("Lascia la sorgente com'era."));
    connect(buttons, &QDialogButtonBox::accepted, this, &TSourceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TSourceDialog::reject);

    auto* layout = new QVBoxLayout(this);
    for (QRadioButton* button : {DipoleButton, AntennaButton, ArrayButton})
        layout->addWidget(button);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);

    // Connected only after the initial choices are set and FLabels is filled, so no signal reaches
    // EnableUsedFields early; the direct call below therefore sets the first state. Switching kind
    // toggles two buttons and runs the method twice, which does no harm, as it works the state out
    // afresh from the widgets.
    for (QRadioButton* button : {DipoleButton, AntennaButton, ArrayButton})
        connect(button, &QRadioButton::toggled, this, &TSourceDialog::EnableUsedFields);
    connect(ElementBox, &QComboBox::currentIndexChanged, this, &TSourceDialog::EnableUsedFields);
    EnableUsedFields();
}

// accept() reads the fields in this order, so with several bad values the first one listed is the
// one reported.
std::vector<std::pair<TParameterEdit*, ESourceSetting>> TSourceDialog::NumberFields() const {
    return {{LengthEdit, ESourceSetting::Length},
            {ElementsEdit, ESourceSetting::Elements},
            {SpacingEdit, ESourceSetting::Spacing},
            {PhaseEdit, ESourceSetting::Phase}};
}

void TSourceDialog::EnableUsedFields() {
    const bool array = ArrayButton->isChecked();
    // The length matters for a lone antenna and for an array of antennas. With the array chosen
    // and the element at index 0, this is false: the length is dimmed while the number, spacing,
    // phase and element stay enabled.
    const bool antennas = AntennaButton->isChecked() || (array && ElementBox->currentIndex() == 1);
    LengthEdit->setEnabled(antennas);
    for (QWidget* arrayField :
         std::initializer_list<QWidget*>{ElementsEdit, SpacingEdit, PhaseEdit, ElementBox})
        arrayField->setEnabled(array);
    // Follows the widgets' state just set, so this loop has to come last.
    for (const auto& [widget, label] : FLabels) label->setEnabled(widget->isEnabled());
}

void TSourceDialog::accept() {
    // Starting from FChosen, not from a default source, lets a refusal part way through drop the
    // copy and leave the earlier choice untouched.
    TSource source = FChosen;
    source.Kind = ArrayButton->isChecked()     ? ESourceKind::Array
                  : AntennaButton->isChecked() ? ESourceKind::Antenna
                                               : ESourceKind::Dipole;
    source.Element = ElementBox->currentIndex() == 1 ? EElementKind::Antenna : EElementKind::Dipole;
    const auto refuse = [this](const TFailure& failure, QLineEdit* field) {
        ShowFailure(this, failure);
        field->setFocus(Qt::OtherFocusReason);
        // Qt selects a line edit's text by itself for Tab or shortcut focus but not for this focus
        // reason, hence the explicit call; typing then replaces the refused text.
        field->selectAll();
    };
    for (const auto& [field, setting] : NumberFields()) {
        // A field the kind leaves unused refuses nothing: a value that reads is kept for later.
        const auto failure = ReadSourceSetting(setting, field->text().toStdString(), source);
        // Stops at the first enabled field that fails, so the user sees one message at a time.
        if (failure && field->isEnabled()) return refuse(*failure, field);
    }
    // The ranges have passed: what is left is antennas that would overlap.
    if (const auto failure = CheckSource(source)) return refuse(*failure, SpacingEdit);
    FChosen = source;
    QDialog::accept();
}

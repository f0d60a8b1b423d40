#pragma once
// The choice of what radiates, opened from the picture's menu: the Hertzian dipole, an antenna of
// length L/λ, or an array of N elements spaced d/λ, the i-th fed with the phase i·φ, each element
// a Hertzian dipole or an antenna of that length. Only the fields the chosen kind uses are
// enabled. OK reads them as a command line's settings are read and refuses a bad value with its
// message, the dialog staying open; the dialog writes only its own copy of the source, which its
// opener takes once it has been accepted.

#include <QDialog>
#include <utility>
#include <vector>

#include "params/SourceSettings.h"
#include "sources/SourceDescription.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TParameterEdit;

class TSourceDialog : public QDialog {
    Q_OBJECT

  public:
    // Shows `source`, a valid description.
    TSourceDialog(const TSource& source, QWidget* parent);

    // What was chosen; once the dialog has been accepted, a valid description.
    const TSource& Chosen() const { return FChosen; }

    QRadioButton* DipoleButton;
    QRadioButton* AntennaButton;
    QRadioButton* ArrayButton;
    TParameterEdit* LengthEdit;
    TParameterEdit* ElementsEdit;
    TParameterEdit* SpacingEdit;
    TParameterEdit* PhaseEdit;
    QComboBox* ElementBox;

    // Takes the fields, or shows why not and keeps the dialog open.
    void accept() override;

  private:
    void EnableUsedFields();
    // Each number field beside the setting it holds, in the settings' order.
    std::vector<std::pair<TParameterEdit*, ESourceSetting>> NumberFields() const;

    TSource FChosen;
    std::vector<std::pair<QWidget*, QLabel*>> FLabels;  // each field's label, dimmed with it
};

#pragma once
// A one-line entry field of the control panel: typed characters pass a key filter, and moving
// the input focus between the window's controls is reported.

#include <QLineEdit>

class TParameterEdit : public QLineEdit {
    Q_OBJECT

  public:
    // `keyFilter` gives the character to insert for a typed one, or '\0' to drop it.
    using TKeyFilter = char (*)(char);

    TParameterEdit(TKeyFilter keyFilter, QWidget* parent);

  signals:
    // The focus came from, or went to, another control of the window. Focus that merely follows
    // the window being activated, deactivated or covered by a popup is not reported.
    void FocusEntered();
    void FocusLeft();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    TKeyFilter FKeyFilter;
};

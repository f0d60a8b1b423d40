#pragma once
// A one-line entry field of the control panel: typed characters, from the keyboard or an input
// method, pass a key filter; moving the input focus between the window's controls is reported.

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
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // What the key filter keeps of `typed`, character by character.
    QString Filtered(const QString& typed) const;

    TKeyFilter FKeyFilter;
};

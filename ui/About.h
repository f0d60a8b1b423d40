#pragma once
// The About box: the program's icon, its title and a credit line.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Label1;
    QPushButton* OKButton;

  protected:
    void showEvent(QShowEvent* event) override;
    // The box has no cancel button: Escape leaves it open. Enter and the close box still close it.
    void keyPressEvent(QKeyEvent* event) override;
};

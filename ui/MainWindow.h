#pragma once
// The main window: the drawing area on the left, the control panel with the six parameter
// fields and the run buttons on the right.

#include <QWidget>
#include <initializer_list>
#include <memory>

#include "animation/GraphThd.h"
#include "params/ParameterInput.h"
#include "platform/qt/Canvas.h"

class QFrame;
class QLabel;
class QPushButton;
class TAboutBox;
class TGraphView;
class TParameterEdit;

class TMain : public QWidget {
    Q_OBJECT

  public:
    static constexpr int PictureSize = 400;

    // Builds the window and runs FormCreate, then creates the About box hidden.
    TMain();
    // Cancels a live animation thread before the picture it draws on goes away.
    ~TMain() override;

    // The picture the animation draws; GraphView shows it.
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

    // True from a successful start until the animation thread has reported its end.
    bool IsThreadRunning() const { return ThreadRunning; }
    // True while a paused run stands still: no frame reaches the picture until Play.
    bool IsRunHeldByPause() const { return GraphThread && GraphThread->IsHeldByPause(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLayout();
    void BuildParameterFields();
    void BuildButtons();
    void SetTabOrder();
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
    void StartAnimation(const TParameters& values);
    void PausePlayClick();
    void DisattivaButClick();
    void ThdTerminated(TThread& sender);
    // Disables `buttons`; the focus of one of them goes to `next`, the button enabled instead.
    void DisableKeepingFocus(std::initializer_list<QPushButton*> buttons, QPushButton* next);
    void InofButClick();
    void FormClose();

    // The run's thread, owned here: replaced by the next run, released once a run has ended.
    std::unique_ptr<TGraphThread> GraphThread;
    bool ThreadRunning = false;
    // The run waits at a pause; written by PausePlayClick and cleared when the run ends.
    bool Paused = false;
    // The defaults button was pressed during a run: FormCreate runs once the thread has ended.
    bool DefaultsPending = false;
};

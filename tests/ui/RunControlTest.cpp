// Starting, pausing, stopping and closing while the animation thread runs.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>

#include "engine/EngineState.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/ParameterEdit.h"

namespace {

enum class TRunState { Idle, Running, Paused };

// The three run buttons: AttivaBut, DisattivaBut and PausePlay enabled, and PausePlay's caption.
struct TButtons {
    bool Start;
    bool Stop;
    bool PausePlay;
    QString Caption;
    bool operator==(const TButtons&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TButtons& b) {
    return out << "{start " << b.Start << ", stop " << b.Stop << ", pause " << b.PausePlay << ", "
               << b.Caption.toStdString() << "}";
}

const TButtons IdleButtons{true, false, false, "&Pausa"};
const TButtons RunningButtons{false, true, true, "&Pausa"};
const TButtons PausedButtons{false, true, true, "&Play"};

}  // namespace

class RunControlTest : public MainWindowTest {
  protected:
    TButtons Buttons() const {
        return {Main->AttivaBut->isEnabled(), Main->DisattivaBut->isEnabled(),
                Main->PausePlay->isEnabled(), Main->PausePlay->text()};
    }

    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // True once the picture has changed; false only if it stays the same for a generous while.
    bool PictureChanges() {
        const QImage before = Main->Graph.Picture().copy();
        return WaitUntil([&] { return Main->Graph.Picture() != before; });
    }
    // True when no frame can reach the picture any more (the run is held by the pause or has
    // ended) and the events already posted leave it as it is.
    bool PictureStandsStill() {
        if (!WaitUntil([&] { return Main->IsRunHalted() || !Main->IsThreadRunning(); }))
            return false;
        const QImage held = Main->Graph.Picture().copy();
        QCoreApplication::processEvents();
        return Main->Graph.Picture() == held;
    }
};

TEST_F(RunControlTest, StartPausePlayAndStopFollowTheButtonTable) {
    StartAndWaitForFrame();
    EXPECT_EQ(Buttons(), RunningButtons);
    EXPECT_TRUE(PictureChanges());

    Click(Main->PausePlay);
    EXPECT_EQ(Buttons(), PausedButtons);
    // At most the frame already handed over is still drawn; then the picture stands still.
    EXPECT_TRUE(PictureStandsStill());

    Click(Main->PausePlay);
    EXPECT_EQ(Buttons(), RunningButtons);
    EXPECT_TRUE(PictureChanges());

    Click(Main->DisattivaBut);
    EXPECT_TRUE(Main->IsThreadRunning());
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(Buttons(), IdleButtons);
    EXPECT_TRUE(PictureStandsStill());
    // The last frame stays on screen.
    EXPECT_GT(CountPixels(Main->Graph.Picture(), Red), 0);

    // A second run starts as the first did.
    StartAndWaitForFrame();
    EXPECT_EQ(Buttons(), RunningButtons);
}

TEST_F(RunControlTest, StopWhilePausedWaitsForPlay) {
    StartAndWaitForFrame();
    Click(Main->PausePlay);
    // A frame handed over before the pause may still end the run; once the pause holds, a stop
    // waits for Play.
    ASSERT_TRUE(PictureStandsStill());
    Click(Main->DisattivaBut);
    Click(Main->DisattivaBut);  // a second stop makes no difference
    QCoreApplication::processEvents();
    EXPECT_TRUE(Main->IsRunHalted());
    EXPECT_TRUE(Main->IsThreadRunning());
    EXPECT_EQ(Buttons(), PausedButtons);

    Click(Main->PausePlay);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(Buttons(), IdleButtons);
}

TEST_F(RunControlTest, AltPPressesWhicheverOfStartAndPauseIsEnabled) {
    // A button pressed by its accelerator clicks a moment later, as the user sees it go down.
    const auto pressAndWait = [&](Qt::Key key, const TButtons& expected) {
        QTest::keyClick(Main.get(), key, Qt::AltModifier);
        EXPECT_TRUE(WaitUntil([&] { return Buttons() == expected; })) << Buttons();
    };
    pressAndWait(Qt::Key_P, RunningButtons);
    EXPECT_TRUE(Main->IsThreadRunning());
    pressAndWait(Qt::Key_P, PausedButtons);
    pressAndWait(Qt::Key_P, RunningButtons);
    pressAndWait(Qt::Key_S, IdleButtons);
    EXPECT_FALSE(Main->IsThreadRunning());
}

TEST_F(RunControlTest, DefaultsDuringARunStopItFirstThenRestoreEverything) {
    const QImage startUpPicture = Main->Graph.Picture().copy();
    for (const TRunState state : {TRunState::Running, TRunState::Paused}) {
        SCOPED_TRACE(state == TRunState::Running ? "running" : "paused");
        FocusOn(*Main->REdit);
        Main->REdit->setText("2");
        Main->Cedit->setText("1/2");
        StartAndWaitForFrame();
        if (state == TRunState::Paused) Click(Main->PausePlay);

        Click(Main->Button1);
        // Nothing the thread reads changes while it lives.
        EXPECT_EQ(RMax, 2.0f);
        EXPECT_EQ(Main->PausePlay->text(), "&Pausa");
        EXPECT_TRUE(Main->IsThreadRunning());

        ASSERT_TRUE(WaitForIdle());
        EXPECT_EQ(Buttons(), IdleButtons);
        EXPECT_EQ(RMax, 0.5f);
        EXPECT_EQ(GridStep, 0.125f);
        EXPECT_EQ(PixelsPerUnit, 400.0f);
        EXPECT_EQ(Main->REdit->text(), "0.5");
        EXPECT_EQ(Main->Cedit->text(), "-10/-8/-3/-1/1/3/8/10");
        EXPECT_TRUE(Main->Graph.Picture() == startUpPicture);
    }
}

// Disabling the focused button at a start or an end must not pass the focus on along the tab
// order into FreqEdit, whose focus handler would replace the typed k and Dt (and, with ω "0",
// report the division by zero unasked): the focus goes to the button enabled instead.
TEST_F(RunControlTest, TheFocusOfADisabledRunButtonGoesToTheOneEnabledInstead) {
    TModalBoxAnswerer answerer;
    for (const auto& [field, text] : {std::pair{Main->KEdit, "5"}, {Main->DTEdit, "1E-10"}}) {
        FocusOn(*field);
        field->selectAll();
        TypeText(*field, text);
    }
    Main->FreqEdit->setText("0");

    Click(Main->AttivaBut);
    EXPECT_EQ(QApplication::focusWidget(), Main->DisattivaBut);
    Click(Main->PausePlay);
    Click(Main->DisattivaBut);
    Click(Main->PausePlay);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(QApplication::focusWidget(), Main->AttivaBut);
    EXPECT_EQ(Main->KEdit->text(), "5");
    EXPECT_EQ(Main->DTEdit->text(), "1E-10");
    EXPECT_TRUE(answerer.Seen().empty());

    // A run ended by the stop button that has the focus.
    Click(Main->AttivaBut);
    Click(Main->DisattivaBut);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(QApplication::focusWidget(), Main->AttivaBut);
    EXPECT_EQ(Main->KEdit->text(), "5");
    EXPECT_TRUE(answerer.Seen().empty());
}

TEST_F(RunControlTest, AnimationGoesOnBehindTheAboutBox) {
    StartAndWaitForFrame();
    bool changedBehindBox = false;
    TModalBoxAnswerer answerer([&](QWidget& box) {
        changedBehindBox = PictureChanges();
        box.close();
    });
    Click(Main->InofBut);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_TRUE(changedBehindBox);
    EXPECT_EQ(Buttons(), RunningButtons);
}

// Closing must end the program at once whatever the thread is doing: tracing, paused, stopping,
// or waiting for a frame that the window has not drawn yet.
TEST(ClosingTheWindow, NeverHangsNorDrawsIntoAReleasedWindow) {
    enum class TMoment { Running, Paused, StoppingWhilePaused, FrameWaiting };
    TWatchdog watchdog;
    for (int round = 0; round < 40; ++round) {
        const auto moment = static_cast<TMoment>(round % 4);
        SCOPED_TRACE(round);
        auto main = std::make_unique<TMain>();
        main->show();
        QTest::mouseClick(main->AttivaBut, Qt::LeftButton);
        ASSERT_TRUE(main->IsThreadRunning());
        if (moment == TMoment::FrameWaiting) {
            // No events are processed: the thread's first frame waits to be drawn.
            QTest::qSleep(20);
        } else {
            ProcessEventsFor(round % 7 * 5);
        }
        if (moment == TMoment::Paused || moment == TMoment::StoppingWhilePaused) {
            QTest::mouseClick(main->PausePlay, Qt::LeftButton);
        }
        if (moment == TMoment::StoppingWhilePaused) {
            QTest::mouseClick(main->DisattivaBut, Qt::LeftButton);
        }

        const TWatchedStep closing(watchdog, "closing in round " + std::to_string(round));
        QTest::mouseClick(main->CloseBut, Qt::LeftButton);
        EXPECT_FALSE(main->isVisible());
        main.reset();
        QCoreApplication::sendPostedEvents();
    }
}

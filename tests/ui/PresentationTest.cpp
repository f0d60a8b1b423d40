// The presentation: the window's picture on a whole screen, traced and drawn at the screen's
// pixels with lines and labels grown to match, entered and left while a run goes on or waits,
// without restarting it.

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/ui/WindowTestSupport.h"
#include "ui/PresentationView.h"
#include "ui/WindowCommandLine.h"

namespace {

class PresentationTest : public MainWindowTest {
  protected:
    // The side of the presented picture on the test's screen, its font scale and line width.
    static int Side() { return TPresentationView::SideOn(*QGuiApplication::primaryScreen()); }
    static double FontScale() { return Side() / 400.0; }
    static int LineWidth() { return std::max(1, qRound(Side() / 400.0)); }

    bool PictureIs(int side) {
        return WaitUntil([&] { return Main->Graph.Picture().size() == QSize(side, side); });
    }
    // Waits until `count` more frames have been shown.
    bool MoreFrames(int count) {
        const int shown = Main->FramesShown();
        return WaitUntil([&] { return Main->FramesShown() >= shown + count; });
    }
};

TEST_F(PresentationTest, ARunGoesOnAtTheScreensPixelsAndComesBackToTheWindow) {
    ASSERT_GE(Side(), 400) << "the test's screen is too small to show a larger picture";
    StartAndWaitForFrame();
    ASSERT_TRUE(MoreFrames(2));
    const float before = Main->ShownTime();

    Main->PresentAction->trigger();
    ASSERT_TRUE(Main->IsPresenting());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main->Presentation));
    EXPECT_TRUE(Main->PresentAction->isChecked());
    EXPECT_EQ(Main->Presentation->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(Main->isVisible());
    EXPECT_EQ(Main->size(), QSize(534, 404)) << "the window stays as it is";
    ASSERT_TRUE(PictureIs(Side()));
    ASSERT_TRUE(MoreFrames(3));
    EXPECT_GT(Main->ShownTime(), before) << "the run goes on from its time";
    EXPECT_TRUE(Main->IsThreadRunning());

    // Space pauses it there; the frame is the one drawn apart at the screen's size.
    QTest::keyClick(Main->Presentation, Qt::Key_Space);
    ASSERT_TRUE(WaitUntil([&] { return Main->IsRunHalted(); }));
    EXPECT_EQ(Main->PausePlay->text(), QStringLiteral("&Play"));
    const float paused = Main->ShownTime();
    EXPECT_TRUE(Main->Graph.Picture() == DefaultFrameAt(paused, Side(), FontScale(), LineWidth()));

    // The Right arrow steps one frame on and stays paused.
    const int shown = Main->FramesShown();
    QTest::keyClick(Main->Presentation, Qt::Key_Right);
    ASSERT_TRUE(WaitUntil([&] { return Main->FramesShown() == shown + 1 && Main->IsRunHalted(); }));
    const float stepped = Main->ShownTime();
    EXPECT_GT(stepped, paused);

    // Escape leaves: the same frame, at the window's size, still paused.
    QTest::keyClick(Main->Presentation, Qt::Key_Escape);
    EXPECT_FALSE(Main->IsPresenting());
    EXPECT_FALSE(Main->PresentAction->isChecked());
    ASSERT_TRUE(PictureIs(400));
    ASSERT_TRUE(WaitUntil([&] { return Main->IsRunHalted(); }));
    EXPECT_EQ(Main->ShownTime(), stepped);
    EXPECT_TRUE(Main->Graph.Picture() == DefaultFrameAt(stepped, 400, 1));

    // Played again, it goes on from there.
    QTest::mouseClick(Main->PausePlay, Qt::LeftButton);
    ASSERT_TRUE(MoreFrames(2));
    EXPECT_GT(Main->ShownTime(), stepped);
}

TEST_F(PresentationTest, ALaunchWithPresentationAndPlayAnimatesOnTheWholeScreen) {
    Main->Launch(ReadWindowCommandLine({"--presentation", "--play"}));
    ASSERT_TRUE(Main->IsPresenting());
    ASSERT_TRUE(PictureIs(Side()));
    ASSERT_TRUE(MoreFrames(3));
    EXPECT_TRUE(Main->IsThreadRunning());
}

TEST_F(PresentationTest, APausedRunIsShownAtTheScreensPixelsAndStaysPaused) {
    StartAndWaitForFrame();
    QTest::mouseClick(Main->PausePlay, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return Main->IsRunHalted(); }));
    const float time = Main->ShownTime();

    Main->PresentAction->trigger();
    ASSERT_TRUE(PictureIs(Side()));
    ASSERT_TRUE(WaitUntil([&] { return Main->IsRunHalted(); }));
    EXPECT_EQ(Main->ShownTime(), time);
    EXPECT_TRUE(Main->Graph.Picture() == DefaultFrameAt(time, Side(), FontScale(), LineWidth()));

    // Left and entered again before the run has taken either size: the last one counts.
    Main->PresentAction->trigger();
    Main->PresentAction->trigger();
    ASSERT_TRUE(Main->IsPresenting());
    ASSERT_TRUE(WaitUntil([&] { return Main->IsRunHalted(); }));
    EXPECT_EQ(Main->Graph.Picture().size(), QSize(Side(), Side()));
    EXPECT_EQ(Main->ShownTime(), time);

    // A stop while presenting ends the run as ever.
    QTest::mouseClick(Main->DisattivaBut, Qt::LeftButton);
    QTest::mouseClick(Main->PausePlay, Qt::LeftButton);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(Main->Graph.Picture().size(), QSize(Side(), Side()));
}

// Without a run the empty grid is drawn at each size; the desktop closing the view leaves the
// presentation like Escape.
TEST_F(PresentationTest, WithoutARunTheGridIsDrawnAgainAtEachSize) {
    const QImage windowGrid = Main->Graph.Picture().copy();
    Main->PresentAction->trigger();
    ASSERT_TRUE(PictureIs(Side()));
    const QImage& grid = Main->Graph.Picture();
    EXPECT_EQ(CountPixels(grid, Red), 0);
    // The horizontal axis crosses the whole picture.
    for (int x = 1; x < Side(); x += Side() / 8) EXPECT_EQ(grid.pixel(x, Side() / 2), White) << x;

    Main->Presentation->close();
    EXPECT_FALSE(Main->IsPresenting());
    ASSERT_TRUE(PictureIs(400));
    EXPECT_TRUE(Main->Graph.Picture() == windowGrid);
}

}  // namespace

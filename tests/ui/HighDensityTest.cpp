// The window on a screen at twice the scale: the picture is traced and drawn at the device's own
// pixels, with one-pixel lines and fonts as large as on the screen, and the window keeps its size.

#include <QPushButton>
#include <QTest>

#include "tests/ui/WindowTestSupport.h"
#include "ui/GraphView.h"
#include "ui/PausePlayCaptions.h"

class HighDensityTest : public MainWindowTest {};

TEST_F(HighDensityTest, PictureHasTheScreensPixelsAndOnePixelLines) {
    ASSERT_EQ(Main->devicePixelRatioF(), 2);
    EXPECT_EQ(Main->size(), QSize(534, 404));
    EXPECT_EQ(Main->GraphView->size(), QSize(400, 400));
    const QImage grid = Main->Graph.Picture().copy();
    ASSERT_EQ(grid.size(), QSize(800, 800));

    // The right-hand axis is one device pixel high, between the centre's label and the first
    // circle.
    for (int x = 455; x < 495; ++x) {
        EXPECT_EQ(grid.pixel(x, 400), White) << x;
        EXPECT_NE(grid.pixel(x, 399), White) << x;
        EXPECT_NE(grid.pixel(x, 401), White) << x;
    }
    // Labels are twice as high as at scale 1.
    TCanvas plain;
    plain.SetFontSize(10);
    EXPECT_GE(Main->Graph.Canvas().TextHeight("A"), 2 * plain.TextHeight("A") - 1);

    // A frame is the one drawn apart at 800 pixels; its lines grow in length, not in width.
    StartAndWaitForFrame();
    QTest::mouseClick(Main->PausePlay, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return Main->IsRunHalted(); }));
    const float time = Main->ShownTime();
    EXPECT_TRUE(Main->Graph.Picture() == DefaultFrameAt(time, 800, 2));
    const int red = CountPixels(Main->Graph.Picture(), Red);
    const int redAtScale1 = CountPixels(DefaultFrameAt(time, 400, 1), Red);
    EXPECT_GT(red, redAtScale1);
    EXPECT_LT(red, 3 * redAtScale1);
}

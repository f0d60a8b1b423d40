// The picture's display options in the window: the projector's colours and the overlays,
// remembered between runs, shown for one launch by the command line, and the probe placed with
// Shift and a click and removed with Escape.

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <vector>

#include "tests/ui/WindowTestSupport.h"
#include "ui/GraphView.h"
#include "ui/ProgramSettings.h"
#include "ui/WindowCommandLine.h"

namespace {

constexpr QRgb Yellow = 0xffffd000;
constexpr QRgb ProjectorBlue = 0xff0050c0;

class DisplayMenuTest : public FreshSettingsWindowTest {
  protected:
    // Waits for a frame drawn after now and returns the picture shown.
    QImage NextFrame() {
        const int shown = Main->FramesShown();
        EXPECT_TRUE(WaitUntil([&] { return Main->FramesShown() > shown + 1; }));
        return Main->Graph.Picture().copy();
    }
};

TEST_F(DisplayMenuTest, ThePaletteAndTheOverlaysAreShownAndRemembered) {
    QMenu* show = nullptr;
    for (QAction* action : Main->PictureMenu->actions())
        if (action->menu()) show = action->menu();
    ASSERT_NE(show, nullptr);
    QStringList captions;
    for (const QAction* action : show->actions()) captions << action->text();
    EXPECT_EQ(captions, QStringList({"Lunghezza d'onda", "Zone", "Tempo in periodi",
                                     "Diagramma di radiazione", "Diagramma in dB",
                                     "Campo magnetico",
                                     "Flusso di energia", "Grafico della sonda"}));
    for (QAction* action : show->actions()) EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(Main->ProjectorAction->isChecked());

    // Idle, the empty grid is drawn again in the projector's colours at once.
    Main->ProjectorAction->trigger();
    EXPECT_EQ(Main->Graph.Picture().pixel(5, 5), White);
    EXPECT_GT(CountPixels(Main->Graph.Picture(), 0xff808080), 500);
    Main->ProjectorAction->trigger();
    EXPECT_EQ(Main->Graph.Picture().pixel(5, 5), Black);

    // A run shows the overlays the menu switches on, and changes its colours as asked.
    Main->PatternAction->trigger();
    StartAndWaitForFrame();
    EXPECT_GT(CountPixels(NextFrame(), Yellow), 100);
    Main->ProjectorAction->trigger();
    const QImage projected = NextFrame();
    EXPECT_EQ(projected.pixel(5, 5), White);
    EXPECT_GT(CountPixels(projected, ProjectorBlue), 100);
    EXPECT_GT(CountPixels(projected, 0xffb00000), 100);

    // A window made later starts with what was chosen last.
    Main.reset();
    MainWindowTest::SetUp();
    EXPECT_TRUE(Main->ProjectorAction->isChecked());
    EXPECT_TRUE(Main->PatternAction->isChecked());
    EXPECT_FALSE(Main->ZonesAction->isChecked());
    EXPECT_EQ(Main->Graph.Picture().pixel(5, 5), White);
}

TEST_F(DisplayMenuTest, TheCommandLineShowsItsPaletteAndOverlaysWithoutRememberingThem) {
    Main->PatternAction->trigger();
    Main->Launch(ReadWindowCommandLine({"--palette", "projector", "--show", "zones,time"}));
    EXPECT_TRUE(Main->ProjectorAction->isChecked());
    EXPECT_TRUE(Main->ZonesAction->isChecked());
    EXPECT_TRUE(Main->TimeAction->isChecked());
    EXPECT_FALSE(Main->PatternAction->isChecked());
    EXPECT_EQ(Main->ShownPictureOptions().Overlays, (TOverlays{false, true, true, false}));
    EXPECT_EQ(Main->Graph.Picture().pixel(5, 5), White);
    EXPECT_EQ(ProgramSettings().value("picture/palette").toString(), "classic");
    EXPECT_EQ(ProgramSettings().value("picture/show").toString(), "pattern");

    // What the command line leaves out stays as chosen.
    Main->Launch(ReadWindowCommandLine({"--palette", "classic"}));
    EXPECT_FALSE(Main->ProjectorAction->isChecked());
    EXPECT_TRUE(Main->ZonesAction->isChecked());
}

// The pattern in decibels is an item of the overlays, remembered under a name of its own, shown
// for one launch by --pattern-db; it changes the inset's pixels and nothing else.
TEST_F(DisplayMenuTest, ThePatternInDecibelsIsAnItemRememberedBesideTheOverlays) {
    // The yellow pixels of the pattern's inset in the top right fifth of the picture.
    const auto inset = [](const QImage& picture) {
        std::vector<bool> yellow;
        const int side = picture.width() / 5;
        for (int y = 0; y < side; ++y)
            for (int x = picture.width() - side; x < picture.width(); ++x)
                yellow.push_back(picture.pixel(x, y) == Yellow);
        return yellow;
    };
    Main->PatternAction->trigger();
    StartAndWaitForFrame();
    const std::vector<bool> linear = inset(NextFrame());
    EXPECT_EQ(inset(NextFrame()), linear);
    Main->PatternDecibelsAction->trigger();
    EXPECT_TRUE(Main->ShownPictureOptions().Overlays.PatternDecibels);
    EXPECT_NE(inset(NextFrame()), linear);
    EXPECT_EQ(ProgramSettings().value("picture/pattern-db").toBool(), true);
    EXPECT_EQ(ProgramSettings().value("picture/show").toString(), "pattern");

    Main.reset();
    MainWindowTest::SetUp();
    EXPECT_TRUE(Main->PatternDecibelsAction->isChecked());
    EXPECT_TRUE(Main->ShownPictureOptions().Overlays.PatternDecibels);
    // --show leaves the scale as remembered; --pattern-db sets it for the launch alone.
    Main->PatternDecibelsAction->trigger();
    Main->Launch(ReadWindowCommandLine({"--show", "zones"}));
    EXPECT_FALSE(Main->PatternDecibelsAction->isChecked());
    Main->Launch(ReadWindowCommandLine({"--pattern-db"}));
    EXPECT_TRUE(Main->PatternDecibelsAction->isChecked());
    EXPECT_TRUE(Main->ZonesAction->isChecked());
    EXPECT_EQ(ProgramSettings().value("picture/pattern-db").toBool(), false);
}

TEST_F(DisplayMenuTest, ShiftAndAClickPlaceTheProbeAndEscapeRemovesIt) {
    StartAndWaitForFrame();
    EXPECT_FALSE(Main->RemoveProbeAction->isEnabled());
    EXPECT_EQ(CountPixels(NextFrame(), Yellow), 0);
    // A plain click only gives the picture the focus.
    QTest::mouseClick(Main->GraphView, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    EXPECT_EQ(CountPixels(NextFrame(), Yellow), 0);
    QTest::mouseClick(Main->GraphView, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 100));
    EXPECT_TRUE(Main->RemoveProbeAction->isEnabled());
    ASSERT_EQ(Main->ShownPictureOptions().Probes.size(), 1u);
    const TProbePoint probe = Main->ShownPictureOptions().Probes[0];
    EXPECT_NEAR(probe.X, 0.25, 0.01);
    EXPECT_NEAR(probe.Y, 0.25, 0.01);
    const QImage probed = NextFrame();
    EXPECT_GT(CountPixels(probed, Yellow), 50);
    EXPECT_EQ(probed.pixel(300 * probed.width() / 400, 100 * probed.height() / 400), Yellow);
    // A second click moves it.
    QTest::mouseClick(Main->GraphView, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 300));
    ASSERT_EQ(Main->ShownPictureOptions().Probes.size(), 1u);
    EXPECT_NEAR(Main->ShownPictureOptions().Probes[0].X, -0.25, 0.01);
    QTest::keyClick(Main->GraphView, Qt::Key_Escape);
    EXPECT_TRUE(Main->ShownPictureOptions().Probes.empty());
    EXPECT_FALSE(Main->RemoveProbeAction->isEnabled());
    EXPECT_EQ(CountPixels(NextFrame(), Yellow), 0);
}

// The magnetic marks, the energy arrows and the probe's chart follow the run in the overlay
// colour of either palette, and are remembered like the others.
TEST_F(DisplayMenuTest, TheFieldOverlaysFollowTheRunInEitherPalette) {
    Main->MagneticAction->trigger();
    Main->EnergyAction->trigger();
    StartAndWaitForFrame();
    const QImage fields = NextFrame();
    EXPECT_GT(CountPixels(fields, Yellow), 1000);
    // Without a probe the chart's box holds a note; with one, its curves.
    Main->ChartAction->trigger();
    const int withoutProbe = CountPixels(NextFrame(), Yellow);
    QTest::mouseClick(Main->GraphView, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 100));
    const QImage charted = NextFrame();
    EXPECT_GT(CountPixels(charted, Yellow), withoutProbe + 200);
    Main->ProjectorAction->trigger();
    const QImage projected = NextFrame();
    EXPECT_EQ(CountPixels(projected, Yellow), 0);
    EXPECT_GT(CountPixels(projected, ProjectorBlue), 1000);
    EXPECT_EQ(ProgramSettings().value("picture/show").toString(), "magnetic,energy,chart");
    // Switched off, the frame is the plain one again.
    Main->MagneticAction->trigger();
    Main->EnergyAction->trigger();
    Main->ChartAction->trigger();
    Main->RemoveProbeAction->trigger();
    EXPECT_EQ(CountPixels(NextFrame(), ProjectorBlue), 0);
}

}  // namespace

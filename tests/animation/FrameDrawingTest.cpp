#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <memory>

#include "tests/qt/RecordingCanvas.h"
#include "animation/FrameDrawing.h"
#include "qt/FramePainter.h"
#include "engine/EngineState.h"
#include "engine/Tables.h"
#include "engine/Tracer.h"
#include "frames/FrameProducer.h"
#include "frames/ThinnedLines.h"
#include "params/ParameterInput.h"
#include "qt/ImagePixels.h"
#include "tests/support/PictureColours.h"

namespace {

// The lists of one slot of QuadrantLines, emptied.
TQuadrantSet EmptySlot(int slot) {
    TQuadrantSet lists{};
    for (int bank = 0; bank < BankCount; ++bank) {
        lists.Bank[bank] = &QuadrantLines[bank][slot];
        lists.Bank[bank]->Clear();
    }
    return lists;
}

// The default texts with ω and the constants given, and k and Δt that go with that ω, as the
// start button checks them; false if they fail.
bool ValuesOf(const char* omega, const char* constants, TParameters& values) {
    TParameterTexts texts = DefaultParameterTexts();
    texts.Omega = omega;
    texts.Constants = constants;
    const float omegaValue = *ReadOmega(texts.Omega);
    texts.WaveNumber = WaveNumberText(omegaValue);
    texts.TimeStep = TimeStepText(omegaValue);
    return !CheckParameters(texts, values).has_value();
}

// Frames of two runs: the defaults, and a heavy one whose ten lists fill up; at sizes the lines
// fit in and leave, and at several line widths.
struct TFrameCase {
    const char* Omega;
    const char* Constants;
    int Frame;
    int Width, Height;
    int LineWidth;
};
const TFrameCase FrameCases[] = {
    {"5654866777", "-10/-8/-3/-1/1/3/8/10", 3, 400, 400, 1},
    {"1E6", "1.8/1.9/2/2.1/2.2/2.3/2.4/2.5/2.6/2.7", 4, 400, 400, 1},
    {"5654866777", "-10/-8/-3/-1/1/3/8/10", 9, 800, 300, 1},
    {"5654866777", "-10/-8/-3/-1/1/3/8/10", 5, 1080, 1080, 3},
    {"1E6", "1.8/1.9/2/2.1/2.2/2.3/2.4/2.5/2.6/2.7", 4, 400, 400, 2},
    {"5654866777", "-10/-8/-3/-1/1/3/8/10", 9, 800, 300, 16},
};

TThinnedSlot Thin(const TQuadrantSet& lists) {
    TThinnedSlot thinned;
    ThinLines(lists.Bank, 400, 400, thinned);
    return thinned;
}

// Runs of repeated points are thinned without changing a pixel: one point of a run inside the
// picture, two of a run that opens or closes the line, and a run outside the picture whole.
TEST(ThinLines, LeavesOutTheLastPointAndRepeatsThatDrawNothing) {
    struct TCase {
        std::vector<TPoint> Points;
        std::vector<TPoint> Drawn;  // empty: no polyline
    };
    const TCase cases[] = {
        {{}, {}},
        {{{10, 10}}, {}},
        {{{10, 10}, {11, 10}}, {}},
        {{{10, 10}, {10, 10}, {11, 10}}, {{10, 10}, {10, 10}}},
        {{{10, 10}, {10, 10}, {10, 10}, {11, 10}}, {{10, 10}, {10, 10}}},
        {{{10, 10}, {10, 10}, {11, 10}, {11, 10}, {11, 10}, {12, 11}, {10, 10}, {13, 11}},
         {{10, 10}, {10, 10}, {11, 10}, {12, 11}, {10, 10}}},
        {{{10, 10}, {11, 10}, {11, 10}, {11, 10}, {12, 10}}, {{10, 10}, {11, 10}, {11, 10}}},
        {{{10, 10}, {-1, 10}, {-1, 10}, {-1, 10}, {12, 10}, {400, 10}, {400, 10}, {0, 0}},
         {{10, 10}, {-1, 10}, {-1, 10}, {-1, 10}, {12, 10}, {400, 10}, {400, 10}}},
    };
    for (const TCase& c : cases) {
        const TQuadrantSet lists = EmptySlot(0);
        for (int bank = 0; bank < BankCount; ++bank) {
            // Each bank the same shape, moved down: tells the banks apart.
            TPointList& list = *lists.Bank[bank];
            for (const TPoint& point : c.Points)
                list.Points[list.Count++] = {point.X, point.Y + 50 * bank};
        }
        const TThinnedSlot thinned = Thin(lists);
        for (int bank = 0; bank < BankCount; ++bank) {
            std::vector<TPoint> expected = c.Drawn;
            for (TPoint& point : expected) point.Y += 50 * bank;
            EXPECT_EQ(thinned.Banks[bank], expected) << c.Points.size() << " points, bank " << bank;
        }
    }
}

// A run ends at the first point that differs from it in either coordinate, wherever that
// point falls among the points compared together.
TEST(ThinLines, RunsOfAnyLengthEndAtTheFirstOtherPoint) {
    for (int length = 1; length <= 40; ++length) {
        for (const TPoint next : {TPoint{6, 6}, TPoint{7, 5}}) {
            const TQuadrantSet lists = EmptySlot(0);
            for (TPointList* list : lists.Bank) {
                list->Points[list->Count++] = {5, 5};
                for (int i = 0; i < length; ++i) list->Points[list->Count++] = {6, 5};
                for (const TPoint point : {next, TPoint{8, 8}, TPoint{9, 9}})
                    list->Points[list->Count++] = point;
            }
            const std::vector<TPoint> expected = {{5, 5}, {6, 5}, next, {8, 8}};
            EXPECT_EQ(Thin(lists).Banks[0], expected) << length << " repeats";
        }
    }
}

// A list the tracer fills with its last point thins as the same points would without knowing
// where that run begins: inside or outside the picture, with equal points just before the run,
// and with the run's point met earlier in the line.
TEST(ThinLines, SkipsTheKnownClosingRunWithTheSameResult) {
    const std::vector<TPoint> cases[] = {
        {{10, 10}, {11, 10}, {12, 11}},
        {{10, 10}, {11, 10}, {11, 10}, {11, 10}},
        {{10, 10}, {-5, 10}},
        {{12, 11}, {10, 10}, {11, 10}, {10, 10}, {12, 11}},
        {{10, 10}},
    };
    for (const std::vector<TPoint>& points : cases) {
        TThinnedSlot thinned[2];
        for (const bool filled : {false, true}) {
            const TQuadrantSet lists = EmptySlot(0);
            for (TPointList* list : lists.Bank) {
                for (const TPoint& point : points) list->Points[list->Count++] = point;
                if (filled) {
                    list->FillWithLastPoint();
                } else {
                    std::fill(list->Points + list->Count, list->Points + PointListCapacity,
                              points.back());
                    list->Count = PointListCapacity;
                }
            }
            thinned[filled] = Thin(lists);
        }
        EXPECT_EQ(thinned[true].Banks[0], thinned[false].Banks[0]) << points.size() << " points";
    }
}

// The four lists of a trace thin as each would alone, though their runs are looked for in one.
TEST(ThinMirroredLines, ThinsTracedListsAsEachListAlone) {
    BuildTables();
    for (const TFrameCase& c : FrameCases) {
        TParameters values;
        ASSERT_TRUE(ValuesOf(c.Omega, c.Constants, values)) << c.Omega;
        const TFrameRun run = MakeFrameRun(values, c.Width, c.Height);
        const auto store = std::make_unique<TOwnLines>();
        for (int slot = 0; slot < values.Constants.Count; ++slot) {
            TLineBanks& lines = store->Lines;
            TraceFieldLine(run.Geometry, lines[0][slot], lines[1][slot], lines[2][slot],
                           lines[3][slot], run.Omega, c.Frame * run.TimeStep, run.WaveNumber,
                           values.Constants.Values[slot]);
            const TPointList* const lists[BankCount] = {&lines[0][slot], &lines[1][slot],
                                                        &lines[2][slot], &lines[3][slot]};
            TThinnedSlot alone;
            TThinnedSlot together;
            ThinLines(lists, c.Width, c.Height, alone);
            ThinMirroredLines(lists, c.Width, c.Height, together);
            for (int bank = 0; bank < BankCount; ++bank) {
                EXPECT_EQ(together.Banks[bank], alone.Banks[bank])
                    << c.Omega << " " << c.Width << "x" << c.Height << " slot " << slot << " bank "
                    << bank;
            }
        }
    }
}

TEST(DrawThinnedSlot, DrawsFullListsToTheirLastButOnePoint) {
    // Each bank a horizontal run of 150 pixels, 20 pixels off the centre, in its own quadrant.
    const TQuadrantSet lists = EmptySlot(0);
    const int directionX[BankCount] = {1, -1, -1, 1};
    const int directionY[BankCount] = {1, 1, -1, -1};
    for (int bank = 0; bank < BankCount; ++bank) {
        TPointList& list = *lists.Bank[bank];
        for (int i = 0; i < PointListCapacity; ++i) {
            list.Points[i] = {200 + directionX[bank] * (150 * i / (PointListCapacity - 2)),
                              200 + directionY[bank] * 20};
        }
        list.Count = PointListCapacity;
    }
    TRecordedImage picture(400, 400);
    picture.Image.Canvas().SetPenColor(Qt::red);
    DrawThinnedSlot(picture.Image, Thin(lists));

    ASSERT_EQ(picture.Calls.Polylines.size(), 4u);
    for (int bank = 0; bank < BankCount; ++bank) {
        const std::vector<TPoint>& drawn = picture.Calls.Polylines[bank].Points;
        // 151 pixels, the opening one twice (its run opens the line).
        ASSERT_EQ(drawn.size(), 152u);
        EXPECT_EQ(drawn.back(), lists.Bank[bank]->Points[PointListCapacity - 2]);
    }
    for (const auto& [x, y] : {std::pair{300, 220}, {100, 220}, {100, 180}, {300, 180}}) {
        EXPECT_EQ(picture.Image.Picture().pixel(x, y), Red) << x << "," << y;
    }
}

// A frame of the 400 x 400 picture with one constant: slot 0 holds a short horizontal line,
// slot 1 a line left over from an earlier run with more constants.
class FrameDrawing : public testing::Test {
  protected:
    void SetUp() override {
        SetRunGeometry(0.5f, 0.125f, 400, 400);
        for (const auto& [slot, y] : {std::pair{0, 30}, std::pair{1, 60}}) {
            const TQuadrantSet lists = EmptySlot(slot);
            for (const float x : {60.0f, 80.0f, 90.0f})
                AddMirroredPoints(lists, CenterX, CenterY, x, y);
        }
        AnimTime = 3.5555e-8f;
        Picture.Calls.SetBrushColor(Qt::green);
        Picture.Calls.FillRect(0, 0, 400, 400);
        Picture.Calls.Fills.clear();
    }

    TRecordedImage Picture{400, 400};
    TFrameDrawing Drawing{Picture.Image, QuadrantLines, AnimationExactLines};
};

TEST_F(FrameDrawing, ClearsToBlackDrawsTheRunsLinesInRedAndTheGridOnTop) {
    Drawing.Thin(1);
    Drawing.Draw(CurrentRunGeometry(), AnimTime);
    const auto& calls = Picture.Calls;
    ASSERT_EQ(calls.Fills.size(), 1u);
    EXPECT_EQ(calls.Fills[0], (TRecordedRect{0, 0, 400, 400}));
    ASSERT_EQ(calls.Polylines.size(), 4u) << "slot 1 lies beyond the run's constants";
    EXPECT_EQ(calls.Polylines[0].Color, QColor(Qt::red));
    EXPECT_EQ(calls.Ellipses.size(), 5u);
    EXPECT_EQ(calls.Texts.back().Text, "t=3.556E-008");

    const QImage& picture = Picture.Image.Picture();
    EXPECT_EQ(ColoursOf(picture), (std::set<QRgb>{Black, Red, White}));
    // Each quadrant: the segment from 60 to 80 pixels out, not the one on to 90.
    for (const auto& [xSign, ySign] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
        EXPECT_EQ(picture.pixel(200 + xSign * 70, 200 + ySign * 30), Red);
        EXPECT_EQ(picture.pixel(200 + xSign * 85, 200 + ySign * 30), Black);
        EXPECT_EQ(picture.pixel(200 + xSign * 70, 200 + ySign * 60), Black);
    }
    EXPECT_EQ(picture.pixel(300, 200), White);
}

// The frame producer sets, without Qt, the very pixels the window's canvas sets for the same
// lines, in each of the frame cases.
TEST(FrameProducerPixels, EqualTheCanvasPixels) {
    BuildTables();
    for (const TFrameCase& c : FrameCases) {
        TParameters values;
        ASSERT_TRUE(ValuesOf(c.Omega, c.Constants, values)) << c.Omega;
        TFrameRun run = MakeFrameRun(values, c.Width, c.Height);
        run.LineWidth = c.LineWidth;
        TFrameProducer producer(run);
        ASSERT_TRUE(producer.Produce(c.Frame)) << producer.Error();

        TImage image(c.Width, c.Height);
        image.Canvas().SetPenColor(Qt::red);
        image.Canvas().SetLineWidth(c.LineWidth);
        for (int slot = 0; slot < values.Constants.Count; ++slot)
            DrawThinnedSlot(image, producer.Lines(slot));
        QImage plain(c.Width, c.Height, QImage::Format_RGB32);
        plain.fill(Qt::black);
        producer.DrawLines(WritablePixels(plain));
        EXPECT_TRUE(plain == image.Picture())
            << c.Omega << " frame " << c.Frame << " width " << c.LineWidth;
    }
}

}  // namespace

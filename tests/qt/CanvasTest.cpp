/*
 * Draws through a canvas into small pictures and checks the pixels that come out, along with the
 * settings and text sizes the canvas reports. A picture starts black, so whatever is found in
 * white or red was put there by the test, and bounding boxes, colour sets and pixel counts show
 * both what was drawn and what was left alone. The letter-pair layout is checked differently, by
 * comparing its glyphs with Qt's own drawing of the same text. The last tests cover the image
 * around the canvas: its size, handing over to a presenter, and resizing.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "qt/Canvas.h"
#include "qt/LetterPairLayout.h"
#include "tests/support/PictureColours.h"

namespace {

struct TLineCase {
    TPoint From, To;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TLineCase; a failing case is then reported by its coordinates instead of its raw bytes.
void PrintTo(const TLineCase& c, std::ostream* out) {
    *out << "(" << c.From.X << "," << c.From.Y << ") to (" << c.To.X << "," << c.To.Y << ")";
}

class CanvasLineTo : public testing::TestWithParam<TLineCase> {};

TEST_P(CanvasLineTo, DrawsFromTheStartUpToButExcludingTheEnd) {
    const auto [from, to] = GetParam();
    TImage image(20, 20);
    TCanvas& canvas = image.Canvas();
    canvas.SetPenColor(Qt::white);
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);

    const QImage& picture = image.Picture();
    EXPECT_EQ(picture.pixel(from.X, from.Y), White);
    EXPECT_EQ(picture.pixel(to.X, to.Y), Black);
    int drawn = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) drawn += picture.pixel(x, y) == White;
    }
    // A line has one pixel for each step along its longer axis, the end left out: (3,3) to (16,9)
    // gives max(13, 6) = 13. A stray pixel, a gap or a doubled step would change the count.
    EXPECT_EQ(drawn, std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)));
    // The pen rests on the end point although that pixel was not drawn, so a following LineTo
    // starts there and closes the gap.
    EXPECT_EQ(canvas.PenPosition().X, to.X);
    EXPECT_EQ(canvas.PenPosition().Y, to.Y);
}

// Each line runs both ways, because the excluded end pixel changes sides with the direction.
INSTANTIATE_TEST_SUITE_P(Directions, CanvasLineTo,
                         testing::Values(TLineCase{{2, 5}, {15, 5}}, TLineCase{{15, 5}, {2, 5}},
                                         TLineCase{{5, 2}, {5, 15}}, TLineCase{{5, 15}, {5, 2}},
                                         TLineCase{{3, 3}, {16, 9}}, TLineCase{{16, 9}, {3, 3}}));

TEST(Canvas, DottedPenLeavesGapsAndKeepsItsSettingsBetweenCalls) {
    TImage image(20, 3);
    TCanvas& canvas = image.Canvas();
    canvas.SetPenColor(Qt::white);
    canvas.SetPenStyle(TPenStyle::Dot);
    canvas.MoveTo(0, 1);
    canvas.LineTo(19, 1);
    const QImage& picture = image.Picture();
    // Dots are three pixels on and three off, counted from the start of the line: 0 to 2 white, 3
    // to 5 black, and so on up to 18. The loop stops before 19, the end pixel that LineTo leaves
    // out.
    for (int x = 0; x < 19; ++x) {
        EXPECT_EQ(picture.pixel(x, 1), x % 6 < 3 ? White : Black) << "x=" << x;
    }
    EXPECT_EQ(canvas.PenStyle(), TPenStyle::Dot);
}

TEST(Canvas, EllipseLiesInsideItsRectangleWithoutTheRightAndBottomEdges) {
    TImage image(30, 30);
    TCanvas& canvas = image.Canvas();
    canvas.SetPenColor(Qt::white);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.Ellipse(4, 6, 24, 20);
    // QRect built from two points includes both corners, so an ellipse given right 24 and bottom
    // 20 reaches column 23 and row 19.
    EXPECT_EQ(BoundsOf(image.Picture(), White), QRect(QPoint(4, 6), QPoint(23, 19)));
    EXPECT_EQ(image.Picture().pixel(14, 13), Black);

    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(Qt::red);
    canvas.Ellipse(4, 6, 24, 20);
    EXPECT_EQ(image.Picture().pixel(14, 13), Red);
}

TEST(Canvas, EmptyShapesDrawNothing) {
    TImage image(10, 10);
    TCanvas& canvas = image.Canvas();
    canvas.SetPenColor(Qt::white);
    canvas.Ellipse(5, 5, 5, 5);
    // Right 3 lies left of left 6; a reversed rectangle counts as empty and is not turned round.
    canvas.Ellipse(6, 2, 3, 8);
    canvas.MoveTo(7, 7);
    canvas.LineTo(7, 7);
    const TPoint single[] = {{4, 4}};
    canvas.Polyline(single, 1);
    EXPECT_EQ(ColoursOf(image.Picture()), std::set<QRgb>{Black});
}

TEST(Canvas, FillRectAndPolylineCoverExactlyTheirPixels) {
    TImage image(20, 20);
    TCanvas& canvas = image.Canvas();
    canvas.SetBrushColor(Qt::white);
    canvas.FillRect(2, 3, 8, 10);
    // Right and bottom are exclusive here too: columns 2 to 7 and rows 3 to 9.
    EXPECT_EQ(BoundsOf(image.Picture(), White), QRect(QPoint(2, 3), QPoint(7, 9)));

    canvas.SetPenColor(Qt::red);
    const TPoint corner[] = {{10, 12}, {17, 12}, {17, 18}};
    canvas.Polyline(corner, 3);
    // Unlike LineTo, Polyline draws its last point: the bounds reach row 18.
    EXPECT_EQ(BoundsOf(image.Picture(), Red), QRect(QPoint(10, 12), QPoint(17, 18)));
}

// A canvas measured in one font and then in others measures as a new one does in each.
TEST(Canvas, TextSizesFollowTheFont) {
    TCanvas canvas;
    // Going back to 8 points after 20 would expose a size kept from the wrong font.
    for (const int points : {8, 20, 8}) {
        canvas.SetFontSize(points);
        TCanvas fresh;
        fresh.SetFontSize(points);
        EXPECT_EQ(canvas.TextHeight("A"), fresh.TextHeight("A")) << points << " points";
        // The repeated "0" asks again for a text already measured in this font, and once more
        // after a different text.
        for (const std::string text : {"0", "0", "W=0", "0"}) {
            EXPECT_EQ(canvas.TextWidth(text), fresh.TextWidth(text))
                << points << " points, " << text;
        }
    }
}

TEST(Canvas, TextStandsBelowAndRightOfItsCornerInOnlyTheFontColour) {
    TImage image(120, 40);
    TCanvas& canvas = image.Canvas();
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetFontSize(10);
    canvas.SetFontColor(Qt::white);
    canvas.TextOut(30, 10, "90\u00b0 t=1.235E-007");

    const QRect inked = BoundsOf(image.Picture(), White);
    // Without ink there are no bounds to compare, so the test stops here.
    ASSERT_FALSE(inked.isNull());
    EXPECT_GE(inked.left(), 30);
    EXPECT_GE(inked.top(), 10);
    // bottom() is the last inked row itself, hence strictly less than the top plus the line
    // height.
    EXPECT_LT(inked.bottom(), 10 + canvas.TextHeight("A"));
    // Smoothed glyph edges would add greys to this set.
    EXPECT_EQ(ColoursOf(image.Picture()), (std::set<QRgb>{Black, White}));
}

// A text laid out from its letters and their pairs draws exactly what the painter's shaping of
// the whole text draws; texts whose letters change one another's glyphs are declined. The time
// stamps, the picture's most frequent texts, are laid out, in a plain and an antialiased font.
TEST(LetterPairLayout, PlacesGlyphsAsTheWholeTextIsShapedOrDeclines) {
    struct TCase {
        const char* Text;
        bool Laid;  // false: laid out or declined, whichever the font calls for
    };
    const TCase cases[] = {
        {"t=1.235E-007", true},
        {"t=-9.870E+012", true},
        {"t = 32.374 T", true},
        {"90\u00b0", false},
        {"AVATAR To Wa Ty LT", false},
        {"fi ffi fl", false},
        {"e\u0301 a\u0308", false},
        {"\u03bb/2 \u03c1", false},
        {"\u05e9\u05dc\u05d5\u05dd 12", false},
        {"\U0001F600 x", false},
        {"vicino | radiazione", false},
    };
    for (const bool antialiased : {false, true}) {
        QFont font("Ms Sans Serif");
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(13);
        if (!antialiased) font.setStyleStrategy(QFont::NoAntialias);
        // One layout serves all the texts of a font, so what it remembers from one text is also
        // put to use in the next.
        TLetterPairLayout layout;
        for (const TCase& c : cases) {
            const QString text = QString::fromUtf8(c.Text);
            // Twice: the second time from what the first remembered.
            for (int time = 0; time < 2; ++time) {
                const std::optional<QGlyphRun> run = layout.Lay(font, text);
                // Only a text marked true has to be laid out; for the others declining is a valid
                // answer, but a run they do return must still match below.
                EXPECT_TRUE(run || !c.Laid) << c.Text;
                if (!run) continue;
                const QPointF baseline(3, 20);
                // Both ways of drawing get a fresh black picture with the same font, pen and
                // baseline, so any difference comes from the glyphs or their places.
                const auto drawn = [&](const std::function<void(QPainter&)>& draw) {
                    QImage picture(200, 30, QImage::Format_RGB32);
                    picture.fill(Qt::black);
                    QPainter painter(&picture);
                    painter.setFont(font);
                    painter.setPen(Qt::white);
                    draw(painter);
                    return picture;
                };
                const QImage laid = drawn([&](QPainter& p) { p.drawGlyphRun(baseline, *run); });
                const QImage shaped = drawn([&](QPainter& p) { p.drawText(baseline, text); });
                // Guards the comparison below, which two blank pictures would also pass.
                EXPECT_TRUE(ColoursOf(shaped).contains(White)) << c.Text;
                EXPECT_EQ(laid, shaped) << c.Text << (antialiased ? ", antialiased" : "");
            }
        }
    }
}

TEST(Canvas, OpaqueTextFillsItsBoxWithASolidBrushTransparentTextDoesNot) {
    for (const auto background : {TTextBackground::Opaque, TTextBackground::Transparent}) {
        TImage image(60, 30);
        TCanvas& canvas = image.Canvas();
        canvas.SetBrushColor(Qt::red);
        canvas.SetFontColor(Qt::white);
        canvas.SetTextBackground(background);
        canvas.TextOut(5, 5, "AAA");
        // The glyphs are white, so red can only come from the box behind them.
        const QRect box = BoundsOf(image.Picture(), Red);
        if (background == TTextBackground::Opaque) {
            EXPECT_EQ(box.topLeft(), QPoint(5, 5));
            EXPECT_EQ(box.height(), canvas.TextHeight("AAA"));
        } else {
            EXPECT_TRUE(box.isNull());
        }
    }
}

TEST(Canvas, FontsAreSizedAtNinetySixDotsPerInchWithASansSerifStandIn) {
    TImage image(10, 10);
    TCanvas& canvas = image.Canvas();
    canvas.SetFontName("Ms Sans Serif");
    canvas.SetFontSize(10);
    QFont standIn("DejaVu Sans");
    // 10 points at 96 dots per inch are 10 * 96 / 72 = 13.3, rounded to 13 pixels.
    standIn.setPixelSize(13);
    EXPECT_EQ(canvas.TextHeight("A"), QFontMetrics(standIn).height());
}

TEST(Image, HasItsSizeAndHandsFinishedPicturesToThePresenter) {
    TImage image(40, 30);
    EXPECT_EQ(image.Width(), 40);
    EXPECT_EQ(image.Height(), 30);
    EXPECT_EQ(image.Picture().format(), QImage::Format_RGB32);
    image.Present();  // no presenter yet: nothing happens

    int presented = 0;
    image.SetPresenter([&presented] { ++presented; });
    image.Present();
    // Exactly one: the Present made before there was a presenter is not delivered late, and
    // setting the presenter does not call it.
    EXPECT_EQ(presented, 1);
}

// Small and large pictures (the large ones in a buffer of their own) start black, take drawing,
// and a copy taken before a resize keeps its pixels after the image has moved on.
TEST(Image, PicturesOfAnySizeStartBlackAndCopiesOutliveAResize) {
    for (const auto& [width, height] : {std::pair{40, 30}, {3840, 2160}, {1, 1}}) {
        TImage image(width, height);
        EXPECT_EQ(ColoursOf(image.Picture()), std::set<QRgb>{Black}) << width << "x" << height;
        image.Canvas().SetBrushColor(Qt::white);
        image.Canvas().FillRect(0, 0, 1, 1);
        const QImage copy = image.Picture();
        image.Resize(width + 1, height);
        // The brush colour is not set again, so it has to survive the resize for this pixel to
        // turn white.
        image.Canvas().FillRect(0, 0, 1, 1);
        EXPECT_EQ(copy.pixel(0, 0), White);
        EXPECT_EQ(CountPixels(copy, White), 1) << width << "x" << height;
        EXPECT_EQ(image.Width(), width + 1);
        EXPECT_EQ(CountPixels(image.Picture(), White), 1);
    }
}

}  // namespace

// Where the explaining overlays stand in the pictures people see (the window's 400 pixels, the
// presentation's 1080, a phone's 1110 device pixels) at wave numbers that put the bar, the zone
// circle and their notes at their limits: every item lies whole inside the picture, and no text
// covers another or a label of the grid, by the texts' estimated widths.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Tables.h"
#include "frames/PictureDescription.h"
#include "frames/TextRoom.h"

namespace {

TTextBox BoxOf(const TPictureItem& text, const TTextMetrics& metrics) {
    return TextBox(text.Left, text.Top, text.Text, metrics);
}

// The pixels an item may touch: a line's end pixel is not drawn, an ellipse's right and bottom
// edges are excluded.
TTextBox ItemBox(const TPictureItem& item, const TTextMetrics& metrics) {
    switch (item.Kind) {
        case TItemKind::Text:
            return BoxOf(item, metrics);
        case TItemKind::Line:
            return {std::min(item.Left, item.Right), std::min(item.Top, item.Bottom),
                    std::max(item.Left, item.Right) + (item.Left == item.Right),
                    std::max(item.Top, item.Bottom) + (item.Top == item.Bottom)};
        case TItemKind::Polyline: {
            TTextBox box{item.Points[0].X, item.Points[0].Y, item.Points[0].X, item.Points[0].Y};
            for (const TPoint& point : item.Points) {
                box = {std::min(box.Left, point.X), std::min(box.Top, point.Y),
                       std::max(box.Right, point.X + 1), std::max(box.Bottom, point.Y + 1)};
            }
            return box;
        }
        default:
            return {item.Left, item.Top, item.Right, item.Bottom};
    }
}

TEST(OverlayPlacement, EveryOverlayLiesInsideThePictureAndNoTextCoversAnother) {
    BuildTables();
    struct Picture {
        int Side;
        TTextMetrics Metrics;
    };
    const Picture pictures[] = {{400, {13, 6}}, {400, {15, 8}}, {1080, {40, 21}}, {1110, {42, 21}}};
    struct Wave {
        float WaveNumber;
        bool BothNames;  // the circle leaves room for both zones' names
    };
    // The defaults' small circle, a smaller one, k = 4 (a bar of λ/2 or λ/4), a circle half the
    // picture, one that reaches the picture's top, and one beyond ρ (a note in the corner).
    const Wave waves[] = {{18.85f, true}, {40, true},     {4, true},
                          {2.5f, true},   {2.01f, false}, {0.5f, false}};
    const TOverlays explaining{.Wavelength = true, .Zones = true, .Time = true, .Pattern = true};
    for (const Picture& picture : pictures) {
        const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, picture.Side, picture.Side);
        for (const Wave& wave : waves) {
            SCOPED_TRACE(testing::Message()
                         << picture.Side << " pixels, metrics " << picture.Metrics.LineHeight << "/"
                         << picture.Metrics.CharWidth << ", k = " << wave.WaveNumber);
            const TWaveState state{5654866777.0f, wave.WaveNumber, 6.9444e-11f, 3.5555e-8f};
            const TPictureItems items =
                DescribePicture({TPalette::Classic, explaining, {}}, view, picture.Side,
                                picture.Side, state, picture.Metrics);
            std::vector<const TPictureItem*> overlayTexts;
            std::vector<const TPictureItem*> gridTexts;
            std::vector<std::string> names;
            for (const TPictureItem& item : items) {
                if (item.Role != TColourRole::Overlay) {
                    if (item.Kind == TItemKind::Text) gridTexts.push_back(&item);
                    continue;
                }
                const TTextBox box = ItemBox(item, picture.Metrics);
                EXPECT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Right <= picture.Side &&
                            box.Bottom <= picture.Side)
                    << "\"" << item.Text << "\" kind " << int(item.Kind) << " at " << box.Left
                    << "," << box.Top << " to " << box.Right << "," << box.Bottom;
                if (item.Kind == TItemKind::Text) {
                    overlayTexts.push_back(&item);
                    names.push_back(item.Text);
                }
            }
            for (std::size_t i = 0; i < overlayTexts.size(); ++i) {
                const TTextBox box = BoxOf(*overlayTexts[i], picture.Metrics);
                for (std::size_t j = i + 1; j < overlayTexts.size(); ++j) {
                    EXPECT_FALSE(Overlap(box, BoxOf(*overlayTexts[j], picture.Metrics)))
                        << overlayTexts[i]->Text << " / " << overlayTexts[j]->Text;
                }
                for (const TPictureItem* label : gridTexts) {
                    EXPECT_FALSE(Overlap(box, BoxOf(*label, picture.Metrics)))
                        << overlayTexts[i]->Text << " / grid " << label->Text;
                }
            }
            if (wave.BothNames) {
                EXPECT_EQ(std::count(names.begin(), names.end(), "vicino"), 1);
                EXPECT_EQ(std::count(names.begin(), names.end(), "radiazione"), 1);
            }
        }
    }
}

}  // namespace

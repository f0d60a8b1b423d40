// The picture's two layers: the still one is what a front end may draw once per view, so it
// must not follow the time; the two together are the whole picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Tables.h"
#include "frames/GridDescription.h"
#include "frames/PictureDescription.h"

namespace {

constexpr TTextMetrics Metrics{13, 6};

std::vector<std::string> TextsOf(const TPictureItems& items) {
    std::vector<std::string> texts;
    for (const TPictureItem& item : items) texts.push_back(item.Text);
    return texts;
}

TEST(PictureDescription, TheStillLayerIsTheSameAtEveryTimeAndTheTwoMakeThePicture) {
    BuildTables();
    const TRunGeometry view = MakeRunGeometry(0.5f, 0.125f, 400, 400);
    const TOverlays every{.Wavelength = true, .Zones = true, .Time = true, .Pattern = true,
                          .Magnetic = true, .Energy = true, .Chart = true};
    for (const TPictureOptions& options :
         {TPictureOptions{}, TPictureOptions{TPalette::Projector, every, {{0.3f, 0.2f}}}}) {
        const TWaveState early{1e9f, 3.3356e0f, 6.9444e-11f, 0};
        TWaveState late = early;
        late.Time = 3.5555e-9f;
        const auto layer = [&](TPictureLayer which, const TWaveState& wave) {
            return DescribePictureLayer(which, options, view, 400, 400, wave, Metrics);
        };
        const TPictureItems still = layer(TPictureLayer::Still, early);
        EXPECT_EQ(TextsOf(layer(TPictureLayer::Still, late)), TextsOf(still));
        const TPictureItems timed = layer(TPictureLayer::Timed, late);
        ASSERT_FALSE(timed.empty());
        EXPECT_EQ(timed.front().Text, DescribeTimeStamp(late.Time, 400, Metrics).Text);

        std::vector<std::string> both = TextsOf(still);
        for (const std::string& text : TextsOf(timed)) both.push_back(text);
        EXPECT_EQ(TextsOf(DescribePicture(options, view, 400, 400, late, Metrics)), both);
    }
    // Without overlays the still layer is the grid alone.
    EXPECT_EQ(DescribePictureLayer(TPictureLayer::Still, {}, view, 400, 400, {}, Metrics).size(),
              DescribeGrid(MakeGridShape(view, view.RMax, view.GridStep, GridAngleStep), Metrics)
                  .size());
}

}  // namespace

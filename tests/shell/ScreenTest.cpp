/*
 * Checks how the view fits screens of different shapes, with side masks over what lies beyond the
 * ten units of the playfield and a sky over the part that is seen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/EdgeMaskScript.h"
#include "shell/SkyLayerScript.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

TEST(Screen, MasksCoverWhatLiesBeyondTenUnitsAndTheSkyTheRest) {
    // The view is 14 units high. At 1536 x 2048 half its width is 7 * 0.75 = 5.25, so the
    // playfield ends at 5 and each mask is 0.25 wide. At 1080 x 1920 half is only 3.9375, and no
    // mask is needed.
    struct Case {
        engine::PixelSize size;
        float playfieldRight;
        float maskWidth;
    };
    Playground world;
    Driver& game = world.start({.size = {1080, 1920}});
    for (const auto& [size, right, maskWidth] : {Case{{1080, 1920}, 3.9375f, 0},
                                                 {{1000, 1400}, 5, 0},
                                                 {{1536, 2048}, 5, 0.25f},
                                                 {{2000, 1000}, 5, 9}}) {
        game.resize(size);
        // Refitted after one frame. Masks shown in the next hide on their own first frame, and are back in
        // the third.
        game.wait(3);
        EXPECT_FLOAT_EQ(screen().getVisibleScreenRightXDistFromCentre(), right);
        EXPECT_FLOAT_EQ(game.scene().findAll<SkyLayerScript>()[0]->sprite().size().x, 2.2f * right);

        const auto masks = game.scene().findAll<EdgeMaskScript>();
        ASSERT_EQ(masks.size(), maskWidth > 0 ? 2U : 0U);
        for (const EdgeMaskScript* mask : masks) {
            EXPECT_NEAR(mask->sprite().size().x, maskWidth, 1e-4f);
            // Each mask starts exactly at 5, so its centre lies half its width further out.
            EXPECT_NEAR(std::abs(mask->sprite().position().x), 5 + maskWidth / 2, 1e-4f);
        }
    }
    // The start and four resizes give four lines, because the first resize asks for the size
    // already set.
    EXPECT_EQ(game.countLogged("Screen w,h = "), 4);
}

TEST(Screen, TheMasksHideOnTheirFirstFrameAndComeBackOnTheNext) {
    for (const std::uint64_t shuffle : {1U, 2U, 3U, 4U}) {
        Playground world;
        // A shape wide enough to need both masks.
        Driver& game = world.start({.size = {1536, 2048}, .shuffle = shuffle});
        game.wait(1);
        EXPECT_THAT(game.scene().findAll<EdgeMaskScript>(), testing::IsEmpty()) << shuffle;
        game.wait(1);
        EXPECT_EQ(game.scene().findAll<EdgeMaskScript>().size(), 2U) << shuffle;
    }
}

}  // namespace
}  // namespace tumbrix

/*
 * Checks the number of clouds, how far they may drift, and when they hide and scatter anew.
 * Distances are in world units around the centre of the screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/CloudArrayScript.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

TEST(Clouds, StayAroundTheScreenAndAreRenewedAtAChangeOfArea) {
    Playground world;
    Driver& game = world.startOnIntro({.adverts = false});
    const auto clouds = game.scene().findAll<CloudSingleScript>();
    EXPECT_THAT(clouds.size(), testing::AllOf(testing::Ge(8U), testing::Le(14U)));

    // Three minutes at 60 frames a second, enough for the map to have scrolled by more than one
    // unit.
    game.wait(3 * 60 * 60);
    EXPECT_GT(std::abs(hub().GetGameControllerScript().getCurrentMapYPAtScreenCentre()), 1);
    for (const CloudSingleScript* cloud : clouds) {
        const engine::Sprite& sprite = cloud->sprite();
        // A cloud's centre may lie half its own size beyond 5 across or 7 up and down, so it can
        // just leave the view but go no further.
        EXPECT_LE(std::abs(sprite.position().x), 5 + sprite.size().x / 2);
        EXPECT_LE(std::abs(sprite.position().y), 7 + sprite.size().y / 2);
    }

    hub().PrepareForNewGame(1, true);
    // The same cloud object shrinks to nothing and grows back, sampled every 30 frames.
    for (const float scale : {0.5f, 0.0f, 0.5f}) {
        game.wait(30);
        EXPECT_NEAR(clouds[0]->sprite().scale().x, scale, 0.05f);
    }
}

TEST(Clouds, TheFirstScatteredHideOnTheirFirstFrameAndTheLayersScatterAgainOnTheNext) {
    for (const std::uint64_t shuffle : {1U, 2U, 3U, 4U}) {
        Playground world;
        Driver& game = world.start({.shuffle = shuffle});
        game.wait(1);
        EXPECT_THAT(game.scene().findAll<CloudSingleScript>(), testing::IsEmpty()) << shuffle;
        game.wait(1);
        EXPECT_THAT(game.scene().findAll<CloudSingleScript>().size(),
                    testing::AllOf(testing::Ge(8U), testing::Le(14U)))
            << shuffle;
    }
}

}  // namespace
}  // namespace tumbrix

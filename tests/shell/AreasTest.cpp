#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/CloudArrayScript.h"
#include "shell/EdgeMaskScript.h"
#include "shell/SkyLayerScript.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

using testing::ElementsAre;
using Start = RecordingAudio::Start;

std::vector<int> skiesIn(Driver& pGame) {
    std::vector<int> images;
    for (const auto* layer : pGame.scene().findAll<SkyLayerScript>())
        images.push_back(layer->GetCurrentImage());
    return images;
}

TEST(Areas, TheBackKeyLeavesALevelAndThenTheGame) {
    Playground world;
    Driver& game = world.startOn(TestLevel());
    EXPECT_FALSE(world.audio.isPlaying("IntroTune"));
    game.back();
    game.back();
    EXPECT_EQ(game.countLogged("Transition Off already in progress"), 1);
    ASSERT_TRUE(game.until("Intro Appearing"));
    game.wait(5);
    EXPECT_TRUE(world.audio.isPlaying("IntroTune"));
    EXPECT_EQ(world.audio.timesStarted("IntroTune"), 2);

    EXPECT_FALSE(game.hasQuit());
    game.back();
    EXPECT_TRUE(game.hasQuit());
}

TEST(Areas, ASecondHubRemovesItself) {
    Playground world;
    Driver& game = world.startOnIntro();
    const PersistentScript* first = &hub();
    const std::size_t objects = game.scene().objectCount();
    engine::NoAdverts adverts;
    game.scene().create<PersistentScript>("Prefabs/UnderlyingStuff/Persistent", adverts);
    game.wait(1);
    EXPECT_EQ(&hub(), first);
    EXPECT_EQ(game.scene().objectCount(), objects);
    EXPECT_EQ(game.countLogged("NumLaunches"), 1);
}

TEST(Areas, ALevelsSkyFadesInOnceTheRunningFadeHasEnded) {
    Playground world;
    Driver& game = world.start({.level = 7});
    game.wait(100);
    EXPECT_TRUE(hub().IsGameControllerOnLiveLevel());
    EXPECT_THAT(skiesIn(game), ElementsAre(14, 0));
    game.wait(82);
    EXPECT_THAT(skiesIn(game), ElementsAre(0, 6));
    EXPECT_NEAR(game.scene().findAll<SkyLayerScript>()[1]->sprite().colour().alpha, 0.5f, 0.03f);
    game.wait(70);
    EXPECT_THAT(skiesIn(game), ElementsAre(6));
}

TEST(Sounds, LoadOneAFrameAndClampTheirNumberAndPitch) {
    Playground world;
    Driver& game = world.start();
    game.wait(34);
    world.audio.started.clear();
    hub().sounds().PlayOneShotSound(99, 1);
    hub().sounds().PlayOneShotSound(-5, 0.1f);
    game.wait(1);
    hub().sounds().PlayOneShotSound(99, 3);
    hub().sounds().PlayOneShotSound(sound::SPRING, 1.2f);
    EXPECT_THAT(world.audio.started,
                ElementsAre(Start{"ButtonPress02", 0.5f}, Start{"Waterfall", 2}, Start{"Spring", 1.2f}));
}

TEST(Screen, MasksCoverWhatLiesBeyondTenUnitsAndTheSkyTheRest) {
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
            EXPECT_NEAR(std::abs(mask->sprite().position().x), 5 + maskWidth / 2, 1e-4f);
        }
    }
    EXPECT_EQ(game.countLogged("Screen w,h = "), 4);
}

TEST(Screen, TheMasksHideOnTheirFirstFrameAndComeBackOnTheNext) {
    for (const std::uint64_t shuffle : {1U, 2U, 3U, 4U}) {
        Playground world;
        Driver& game = world.start({.size = {1536, 2048}, .shuffle = shuffle});
        game.wait(1);
        EXPECT_THAT(game.scene().findAll<EdgeMaskScript>(), testing::IsEmpty()) << shuffle;
        game.wait(1);
        EXPECT_EQ(game.scene().findAll<EdgeMaskScript>().size(), 2U) << shuffle;
    }
}

TEST(Clouds, StayAroundTheScreenAndAreRenewedAtAChangeOfArea) {
    Playground world;
    Driver& game = world.startOnIntro({.adverts = false});
    const auto clouds = game.scene().findAll<CloudSingleScript>();
    EXPECT_THAT(clouds.size(), testing::AllOf(testing::Ge(8U), testing::Le(14U)));

    game.wait(3 * 60 * 60);
    EXPECT_GT(std::abs(hub().GetGameControllerScript().getCurrentMapYPAtScreenCentre()), 1);
    for (const CloudSingleScript* cloud : clouds) {
        const engine::Sprite& sprite = cloud->sprite();
        EXPECT_LE(std::abs(sprite.position().x), 5 + sprite.size().x / 2);
        EXPECT_LE(std::abs(sprite.position().y), 7 + sprite.size().y / 2);
    }

    hub().PrepareForNewGame(1, true);
    for (const float scale : {0.5f, 0.0f, 0.5f}) {
        game.wait(30);
        EXPECT_NEAR(clouds[0]->sprite().scale().x, scale, 0.05f);
    }
}

}  // namespace
}  // namespace tumbrix

/*
 * Follows the game as it moves between intro and level: what the back key does in each, which sky
 * is shown, and that only one hub exists. Each test has a Playground of its own and steps it by
 * frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/SkyLayerScript.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

using testing::ElementsAre;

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
    // The second press falls into the transition begun by the first. It is logged and dropped, not
    // kept for later, so the game is still running on the intro.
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
    // The newcomer has one frame to go, and the single launch line shows that it did not count a
    // launch.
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
    // The level is already live, yet its sky, 6, waits: 14 has to finish fading to 0 first. At
    // frame 182 sky 6 is half faded in, and by 252 it is alone.
    EXPECT_THAT(skiesIn(game), ElementsAre(14, 0));
    game.wait(82);
    EXPECT_THAT(skiesIn(game), ElementsAre(0, 6));
    EXPECT_NEAR(game.scene().findAll<SkyLayerScript>()[1]->sprite().colour().alpha, 0.5f, 0.03f);
    game.wait(70);
    EXPECT_THAT(skiesIn(game), ElementsAre(6));
}

}  // namespace
}  // namespace tumbrix

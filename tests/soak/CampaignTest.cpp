/*
 * Plays the whole campaign from a new game, by running each level's stored route, and then starts
 * again to see that all stars were saved. It is skipped while the last level has no route.
 */
#include <gtest/gtest.h>

#include "solve/RealGame.h"
#include "support/Dialogs.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

TEST(Campaign, FromNoSaveFileToFortyFiveStarsByTouchesAlone) {
    if (!exists(solve::routeFile(TEST_ASSETS_DIR "/levels", LAST_LEVEL))) GTEST_SKIP() << "no route yet";
    Playground world;
    Driver& game = world.startOnIntro();
    pressOption(game, OtherOptionItemScript::PLAY_CURRENT_LEVEL);

    for (int level = FIRST_LEVEL; level <= LAST_LEVEL; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(game.until("Map Appearing"));
        ASSERT_EQ(hub().GetGameControllerScript().GetCurrentGameArea(), level);
        // A card in the way is skipped by a tap, so that the route's touches reach the game.
        if (AdvertPacing::IsAdBlockingScreen()) game.tap({0, 0});

        solve::readRoute(TEST_ASSETS_DIR "/levels", level).run(game);
        game.wait(30);
        tapButton(game, level < LAST_LEVEL ? "NextLevelButton" : "QuitToIntroButton");
    }
    ASSERT_TRUE(game.until("Intro Appearing"));
    EXPECT_EQ(game.countLogged("STARS = 3"), LAST_LEVEL);
    // Adverts come at least every third change of area, which makes five or more over fifteen
    // levels.
    EXPECT_GE(game.countLogged("Video was skipped."), LAST_LEVEL / 3);
    EXPECT_EQ(game.countLogged("Error: "), 0);

    // The second start has only the save file to take the stars from.
    world.start();
    int stars = 0;
    for (int level = FIRST_LEVEL; level <= LAST_LEVEL; ++level)
        stars += hub().progress().GetNumStarsCollected(level);
    EXPECT_EQ(stars, 45);
    EXPECT_FALSE(hub().progress().AreAnyLevelsStillLocked());
}

}  // namespace
}  // namespace tumbrix

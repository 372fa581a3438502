/*
 * Plays whole levels through the real game, from launch to results or intro, and checks them by
 * log lines, sounds, sparks and the state of the ball and map. Tests usually launch through the
 * fixture with the slider centred, so that the ball drops straight down a column where the thing
 * under test has been placed. They then run until a log line or a sound appears, within a limit of
 * frames. One Playground serves a whole test, so sounds and saved progress carry over from one
 * launch to the next.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Playground.h"

namespace tumbrix {
namespace {

using engine::Vec2;

// At the centre the slider gives no spin, which keeps the ball in its column.
constexpr Vec2 SLIDER_CENTRE{0, -5};
constexpr Vec2 QUIT_BUTTON{0, 4};
constexpr const char* RESULTS_SHOWN = "Creating and showing PlayOver Dialog";
constexpr const char* BALL_TEMPLATE = "Prefabs/InGamePrefabs/BallStuff/GameBall";

/// The images of the sparks that are flying.
std::vector<int> sparksIn(Driver& pGame) {
    std::vector<int> images;
    // The image is the picture's index within the spark template, so it can be compared with the
    // spark constants whichever group the spark belongs to.
    for (const auto* spark : pGame.scene().findAll<FireworkElementScript>())
        images.push_back(imageOf(*spark, "Prefabs/InGamePrefabs/Fireworkelement"));
    return images;
}

class WholePlay : public testing::Test {
protected:
    /// With no spin the ball falls from the entry at (4, 6) straight down column 4.
    Driver& launchOn(const TestLevel& pMap, DriverOptions pOptions = {}) {
        Driver& game = mWorld.startOn(pMap, std::move(pOptions));
        game.touch(SLIDER_CENTRE);
        // EXPECT and not ASSERT, because a function that returns a value cannot hold a fatal
        // assertion.
        EXPECT_TRUE(game.until("GameBall Set to LIVE GAME MODE", 2));
        return game;
    }

    bool runUntilHeard(Driver& pGame, const std::string& pClip) const {
        // Counts from the sounds already heard, so that the same clip can be waited for again in a
        // later round or launch. It gives up after 600 frames.
        const auto before = mWorld.audio.timesStarted(pClip);
        for (int frame = 0; frame < 600 && mWorld.audio.timesStarted(pClip) == before; ++frame) pGame.wait(1);
        return mWorld.audio.timesStarted(pClip) > before;
    }

    Playground mWorld;
};

TEST_F(WholePlay, TheExitRecordsTheBestStarsAndUnlocksTheNextLevel) {
    TestLevel map;
    // Everything lies in the ball's column, so falling alone collects the three stars and ends at
    // the exit.
    map.entry({4, 12})
        .put({4, 10}, tile::STAR_RED)
        .put({4, 8}, tile::STAR_BLUE)
        .put({4, 6}, tile::STAR_GREEN)
        .exit({4, 4});
    Driver& game = launchOn(map);
    ASSERT_TRUE(game.until("Star Collected"));
    // Read in the very frame of the first star, while its burst is the only one.
    EXPECT_THAT(sparksIn(game), testing::AllOf(testing::SizeIs(8), testing::Each(spark::STAR_YELLOW)));
    EXPECT_EQ(game.levelPlay().liveMap().getTileRefAt(4, 10), tile::EMPTY_TILE);

    ASSERT_TRUE(game.until("STARS = 3"));
    EXPECT_EQ(mWorld.audio.timesStarted("Launch"), 1);
    // The first two stars share one clip and the third has its own.
    EXPECT_EQ(mWorld.audio.timesStarted("CollectStar1"), 2);
    EXPECT_EQ(mWorld.audio.timesStarted("CollectStar3"), 1);
    EXPECT_EQ(mWorld.audio.timesStarted("LevelComplete"), 1);
    // Goes on well past the end of the play, to catch a second trigger and to let the exit
    // fireworks run.
    game.wait(300);
    EXPECT_EQ(game.countLogged("Triggerring Play Done after"), 1);
    EXPECT_GE(game.countLogged("PlayScreen Exit FireWork"), 6);

    // A second win with one star taken away. It collects two, and the best of three must survive
    // it.
    ASSERT_TRUE(launchOn(map.put({4, 10}, tile::EMPTY_TILE)).until("GameScreen Exiting"));
    // Starts the game again, so the progress checked below is what outlasts a restart.
    mWorld.start();
    EXPECT_EQ(hub().progress().GetNumStarsCollected(1), 3);
    EXPECT_TRUE(hub().progress().IsLevelUnlocked(2));
    EXPECT_TRUE(hub().progress().IsLevelLocked(3));
}

TEST_F(WholePlay, EveryHazardEndsThePlayWithItsOwnSoundAndOnlyABombGoesWithTheBall) {
    struct Case {
        TileRef tile;
        std::vector<Millis> timings;
        const char* clip;
        std::size_t sparks;
        TileRef left;
    };
    // Each hazard is timed to strike at once, with a first stage of 0. The spark count is taken in
    // the frame of the sound: a bomb bursts into 11, the others give none.
    const Case cases[] = {
        {tile::SPIKE_UP_8, {0, 1, 100000, 1, 0}, "SpikePop", 0, tile::SPIKE_UP_8},
        {tile::ELECTRODE_UP_GREEN, {0, 0, 0, 1000, 0}, "Electrocute", 0, tile::ELECTRODE_UP_GREEN},
        {tile::ELECTRIC_ARC_H1_FD, {0, 1000, 0}, "Electrocute", 0, tile::ELECTRIC_ARC_H1_FD},
        {tile::BOMB, {}, "BombExplode", 11, tile::EMPTY_TILE},
    };
    for (const auto& [hazard, timings, clip, sparks, left] : cases) {
        SCOPED_TRACE(hazard);
        TestLevel map;
        map.put({4, 4}, hazard);
        // The bomb has no stages, so it must not be given timings.
        if (!timings.empty()) map.time(TileConstants::getTileType(hazard), timings);
        Driver& game = launchOn(map);

        ASSERT_TRUE(runUntilHeard(game, clip));
        EXPECT_TRUE(game.levelPlay().GetGameBall().isMode_EXPLODING());
        EXPECT_EQ(sparksIn(game).size(), sparks);
        EXPECT_EQ(game.levelPlay().liveMap().getTileRefAt(4, 4), left) << "what is left in the hazard's cell";
        // By now the ball has come to its last explosion picture, and the results follow within 15
        // frames.
        game.wait(110);
        EXPECT_EQ(game.levelPlay().GetGameBall().getBallType(), GameBallScript::EXPLODE_07);
        EXPECT_TRUE(game.until("Showing GameOVer version", 15));
        EXPECT_TRUE(hub().progress().IsLevelLocked(2));
    }
}

TEST_F(WholePlay, AHazardAtRestIsHarmless) {
    for (const TileRef hazard : {tile::SPIKE_UP_1, tile::ELECTRODE_UP_POWERED_ON, tile::ELECTRIC_ARC_H1_FD}) {
        // The first stage lasts 100 seconds, so during the 300 frames watched the hazard never
        // leaves its resting stage. The arc is the same tile that kills when that stage is 0.
        Driver& game =
            launchOn(TestLevel().put({4, 4}, hazard).time(TileConstants::getTileType(hazard), {100000}));
        EXPECT_FALSE(game.until("EXPLODING", 300)) << hazard;
    }
}

TEST_F(WholePlay, TheWaterWaitsForTheLaunchThenSplashesAndSinksTheBall) {
    Driver& game = mWorld.startOn(TestLevel(), {.level = 14});
    // Ten seconds without a launch must not raise the water at all.
    game.wait(600);
    EXPECT_EQ(game.levelPlay().waterLine(), 0);

    game.touch(SLIDER_CENTRE);
    // One frame for the launch and 300 for five seconds of rising, at 0.41 rows a second on this
    // level: 2.05.
    game.wait(301);
    EXPECT_NEAR(game.levelPlay().waterLine(), 5 * 0.41f, 0.001f);
    ASSERT_TRUE(runUntilHeard(game, "SplashSmall"));
    EXPECT_THAT(sparksIn(game), testing::AllOf(testing::SizeIs(10), testing::Each(spark::WATER_0)));

    ASSERT_TRUE(game.until("GameBall Start Sinking"));
    EXPECT_EQ(mWorld.audio.timesStarted("SplashSink"), 1);
    // The line is kept to show that the water stands still while the ball goes on sinking below
    // it.
    const float line = game.levelPlay().waterLine();
    EXPECT_THAT(game.levelPlay().GetGameBall().getYpInMap(),
                testing::AllOf(testing::Lt(line), testing::Gt(line - 0.3f)));
    ASSERT_TRUE(game.until("Showing GameOVer version", 125));
    EXPECT_EQ(game.levelPlay().waterLine(), line);
    EXPECT_LT(game.levelPlay().GetGameBall().getYpInMap(), line - 1.8f);
}

TEST_F(WholePlay, ASpringLeapsOnceAndThrowsTheBall) {
    // The stages end at 1, 51, 151 and 201 ms. Five frames after the sound are 80 ms, inside the
    // third stage, where the spring is extended. Twenty more make 400 ms, when it is back at rest
    // and must not have leapt again.
    Driver& game =
        launchOn(TestLevel().put({4, 4}, tile::SPRING_UP_COMPRESSED).time(TILE_SPRING_UP, {1, 50, 100, 50}));
    ASSERT_TRUE(runUntilHeard(game, "Spring"));
    EXPECT_GT(game.levelPlay().GetGameBall().getSpeedY(), 20);

    const auto shown = [&] { return MapState(game.levelPlay().liveMap()).getAnimatoredTileRef(4, 4, 0); };
    game.wait(5);
    EXPECT_EQ(shown(), tile::SPRING_UP_EXTENDED);
    game.wait(20);
    EXPECT_EQ(shown(), tile::SPRING_UP_COMPRESSED);
}

TEST_F(WholePlay, ACollapserBearsSixBouncesAndIsWholeAgainNextTime) {
    // The collapser blocks the column above the exit, so the results can only appear once it has
    // given way.
    const TestLevel map = TestLevel()
                              .entry({4, 10})
                              .put({4, 8}, tile::COLLAPSER_STAGE_3)
                              .time(TILE_COLLAPSER, {200})
                              .exit({4, 4});
    Driver& game = launchOn(map);
    ASSERT_TRUE(runUntilHeard(game, "Collapser"));
    EXPECT_THAT(sparksIn(game), testing::AllOf(testing::SizeIs(6), testing::Each(spark::COLLAPSE_0)));
    ASSERT_TRUE(game.until(RESULTS_SHOWN));
    EXPECT_EQ(mWorld.audio.timesStarted("Collapser"), 6);

    // Replays the same level without loading a new map. Another six bounces, twelve in all, show
    // that the collapser was restored and not left broken.
    hub().dialogs().PlayOverReplayButtonClicked();
    ASSERT_TRUE(game.until(InGameMasterScript::LEVEL_READY_LOG));
    ASSERT_TRUE(game.until(RESULTS_SHOWN));
    EXPECT_EQ(mWorld.audio.timesStarted("Collapser"), 12);
}

TEST_F(WholePlay, BubblesLiftTheBallAndAWaterfallWeighsItDown) {
    // Fills rows 4 to 9 with the medium, starts the ball inside it and returns the greatest height
    // reached in 240 frames.
    const auto peakWith = [&](TileRef medium, const char* clip) {
        TestLevel map;
        for (int row = 4; row < 10; ++row) map.fillRow(row, medium);
        Driver& game = launchOn(map.entry({4, 5}));
        float peak = 0;
        for (int frame = 0; frame < 240; ++frame) {
            game.wait(1);
            peak = std::max(peak, game.levelPlay().GetGameBall().getYpInMap());
        }
        EXPECT_GE(mWorld.audio.timesStarted(clip), 1);
        return peak;
    };
    // The bubbles end at height 10, so the ball must be carried right out of the top.
    EXPECT_GT(peakWith(tile::BUBBLES_00, "Bubbles"), 10.5f);
    // The waterfall's expected peak is about 6.91: from 4.425, a climb of 3.73 is cut by a factor
    // of 1.5.
    EXPECT_NEAR(peakWith(tile::WATERFALL_3PART_CT_ANIM00, "Waterfall"), 4.425f + 3.73f / 1.5f, 0.1f);
    // The ball stays in the waterfall through its bounces, yet the sound starts just once.
    EXPECT_EQ(mWorld.audio.timesStarted("Waterfall"), 1);
}

TEST_F(WholePlay, APickUpChangesTheBallAndItsSounds) {
    // The clips are in the order of the ball kinds. The tiles and spark images are reached by
    // adding the same number, so all four orders must agree.
    const char* const bounceClips[] = {"VolleyBall", "Football",   "BeachBall",
                                       "TennisBall", "BasketBall", "BowlingBall"};
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(kind);
        Driver& game = launchOn(TestLevel().put({4, 5}, tile::BALL_VOLLEY + kind));
        EXPECT_EQ(game.levelPlay().GetGameBall().getBallType(), BALL_FOOTBALL);
        // The pick-up lies between the entry and the ground, so the ball is still a football until
        // this moment.
        ASSERT_TRUE(runUntilHeard(game, "BallCollect"));
        const GameBallScript& ball = game.levelPlay().GetGameBall();
        EXPECT_EQ(ball.getBallType(), kind);
        EXPECT_EQ(imageOf(ball, BALL_TEMPLATE), BALL_FOOTBALL) << "the new ball shows from the next frame";
        game.wait(1);
        EXPECT_EQ(imageOf(ball, BALL_TEMPLATE), kind);
        EXPECT_THAT(sparksIn(game),
                    testing::AllOf(testing::SizeIs(7), testing::Each(spark::VOLLEYBALL + kind)));
        // Only bounces after the pick-up count here, as the wait starts from the sounds heard so
        // far.
        EXPECT_TRUE(runUntilHeard(game, bounceClips[kind]));
    }
}

TEST_F(WholePlay, ClimbingIsRewardedEveryTwelveRowsAtARisingPitch) {
    TestLevel map(9, 60);
    // A shaft of bubbles 46 rows high lifts the ball past several rewards in one go.
    for (int row = 4; row < 50; ++row) map.put({4, row}, tile::BUBBLES_00);
    launchOn(map).wait(330);
    // Leaves just the climbing sounds. The matcher allows more of them, so the test does not
    // depend on how far the ball gets in 330 frames.
    std::erase_if(mWorld.audio.started, [](const auto& start) { return !start.clip.starts_with("Map"); });
    using Start = RecordingAudio::Start;
    // The two clips take turns while the pitch goes up by 0.01 each time.
    EXPECT_THAT(mWorld.audio.started, testing::IsSupersetOf({Start{"MapRise", 1}, Start{"Mapdrop", 1.01f},
                                                             Start{"MapRise", 1.02f}}));
}

TEST_F(WholePlay, TheQuitButtonLeavesWithoutALaunchOrResults) {
    Driver& game = mWorld.startOn(TestLevel());
    game.tap(QUIT_BUTTON);
    EXPECT_TRUE(game.levelPlay().GetGameBall().isMode_EXPLODING());
    ASSERT_TRUE(game.until("Intro Appearing", 70));
    // Waits on after the intro has appeared, so that a results dialog coming late would be caught.
    game.wait(200);
    EXPECT_EQ(mWorld.audio.timesStarted("Launch"), 0);
    EXPECT_EQ(game.countLogged(RESULTS_SHOWN), 0);
}

TEST_F(WholePlay, TheIntroIsReachedWhicheverFrameTheLevelIsLeftInWhateverTheCallOrder) {
    mWorld.setLevel(1, TestLevel());
    Driver& game = mWorld.start({.adverts = false});
    game.wait(1);
    // One game is left seventy times, 0 to 69 frames after the touch, so anything that a round
    // leaves behind can upset the next.
    for (int frames = 0; frames < 70; ++frames) {
        SCOPED_TRACE(frames);
        // The scripts are called in a different order in each round, seeded by its number, so that
        // nothing can depend on which of them runs first.
        game.scene().shuffleCallOrder(frames);
        hub().PrepareForNewGame(1, true);
        ASSERT_TRUE(game.until("Map Appearing", 70));
        game.touch(SLIDER_CENTRE);
        game.wait(frames);
        game.back();
        // The finger must be lifted, or it would still be on the slider when the next round
        // begins.
        game.release();

        game.wait(1);
        EXPECT_TRUE(game.levelPlay().GetGameBall().isMode_EXPLODING());
        ASSERT_TRUE(game.until("Intro Appearing", 70));
        EXPECT_FALSE(hub().overlay().IsEggTimerOn());
    }
}

TEST_F(WholePlay, AcrossTheSeamTheGlideAndTheBurstsStayByTheBall) {
    TestLevel map(15);
    // The ball starts in the last of 15 columns and the exit is in the first, so they are
    // neighbours only across the seam.
    map.entry({14, 5}).exit({0, 6});
    Driver& game = mWorld.startOn(map);
    game.touch({2, -5});
    ASSERT_TRUE(game.until("GameBall Start Exit", 300));
    const GameBallScript& ball = game.levelPlay().GetGameBall();
    ASSERT_GT(ball.getXpInMap(), 14) << "the exit must be touched from the far side of the seam";

    for (int frame = 0; frame < 15; ++frame) {
        game.wait(1);
        for (const auto* spark : game.scene().findAll<FireworkElementScript>())
            ASSERT_LT(std::abs(spark->sprite().position().x), 6);
    }
    EXPECT_TRUE(game.until("Triggerring Play Done after exit", 90));
    // The exit's centre is 0.5, and 15.5 is the same place one map further on. The ball glided the
    // short way and was not wrapped back.
    EXPECT_EQ(ball.getXpInMap(), 15.5f);
}

TEST_F(WholePlay, TheSameTouchesGiveTheSameTraceWhateverTheSeed) {
    // Runs a fixed map and fixed touches under the given seed and returns the game's trace: four
    // rounds of 240 frames held and 60 free.
    const auto traceOf = [&](std::uint64_t seed) {
        std::ostringstream trace;
        TestLevel map;
        map.put({1, 4}, tile::SPRING_UP_COMPRESSED)
            .put({7, 4}, tile::SOIL_DIAG_UP_LF_MAIN)
            .put({8, 4}, tile::SOIL_CORNER_TOP_RT);
        Driver& game = launchOn(map.put({2, 8}, tile::BUBBLES_00).put({6, 7}, tile::SOIL_LEDGE_LFT),
                                {.seed = seed, .trace = &trace});
        for (const float x : {4.9f, -1.3f, 2.2f, -4.0f}) {
            game.touch({x, -5});
            game.wait(240);
            game.release();
            game.wait(60);
        }
        // Replaces the game before its trace is read, since that game was given a pointer to a
        // stream that ends with this function.
        mWorld.start();
        return trace.str();
    };
    // The trace ends in a newline, so the search for the last line starts one character before it,
    // finds the newline ahead and takes what follows. That line alone pins the end of the whole
    // run.
    const std::string trace = traceOf(1);
    EXPECT_EQ(traceOf(2), trace);
    // Pinned: if this changes, so has the game's feel, and every route must be proven again.
    EXPECT_EQ(trace.substr(trace.rfind('\n', trace.size() - 2) + 1),
              "1326 3 1 6.61752129 5.81516695 -2.25746369 -6.44750404 0 2.00166488\n");
}

}  // namespace
}  // namespace tumbrix

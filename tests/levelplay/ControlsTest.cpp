/*
 * Drives the in-game controls by touch and reads back the spin rate, the positions of the items on
 * the screen, the ball and the log. The fixture starts a level but does not launch the ball, so
 * each test decides what its first touch is. Expected positions are measured from the centre of
 * the view, which follows the ball sideways and wraps round the map. A touch takes effect in the
 * frame after it, which is why many waits have one frame more than the time being measured.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Playground.h"

namespace tumbrix {
namespace {

using engine::Vec2;

class Controls : public testing::Test {
protected:
    float rate() const { return mGame.levelPlay().controls().GetSliderPosAsDegreesPerSec(); }
    Vec2 positionOf(InGameUIItemScript::ITEM_TYPES pItem) const {
        // The item type serves as the index, which relies on the scene returning the items in the
        // order of the enum.
        return mGame.scene().findAll<InGameUIItemScript>()[pItem]->sprite().position();
    }

    // Must stay above mGame, which is initialised from it.
    Playground mWorld;
    Driver& mGame = mWorld.startOn(TestLevel().entry({7, 6}).exit({1, 11}));
};

TEST_F(Controls, TheSliderTakesTheAverageOfTheFingersOnItAndDriftsBack) {
    mGame.touch({3, 3.4f});
    // The second finger is above the slider's band, so only the one at 3 counts: 3 * 108 = 324
    // degrees per second.
    mGame.touch({-4, 5}, 1);
    mGame.wait(1);
    EXPECT_NEAR(rate(), 324, 0.01f);
    EXPECT_NEAR(positionOf(InGameUIItemScript::SLIDER_LOCATOR).x, 2.4f, 0.001f);

    // Now both are on the band, and the average of 3 and 2 is 2.5, which gives 270.
    mGame.touch({2, -6}, 1);
    mGame.wait(1);
    EXPECT_NEAR(rate(), 270, 0.01f);

    mGame.release(0);
    mGame.release(1);
    // One frame to notice the release, then twelve of drift. The rate is still about 191 of 270
    // and reaches 0 within 13 more frames, so the return starts gently and ends fast.
    mGame.wait(1 + 12);
    EXPECT_NEAR(rate(), 270 * 0.7071f, 0.1f);
    mGame.wait(13);
    EXPECT_EQ(rate(), 0);
}

TEST_F(Controls, ThePortalsSitOnTheirCellsAndTheEntranceGoesAtTheLaunch) {
    // The view is centred on (7.5, 7.75). The exit's centre at 1.5 is 6 to the left, but its copy
    // at 1.5 + 9 = 10.5 is only 3 to the right.
    EXPECT_EQ(positionOf(InGameUIItemScript::EXIT_SPINNER), (Vec2{3, 3.75f}))
        << "the copy across the seam is the nearer";
    const Vec2 entrance = positionOf(InGameUIItemScript::ENTRANCE_SPINNER);
    EXPECT_EQ(entrance, (Vec2{0, -1.25f}));

    mGame.tap(entrance);
    EXPECT_EQ(mGame.countLogged("Entrance Spinner touched"), 1);
    EXPECT_TRUE(mGame.levelPlay().GetGameBall().isMode_INPLAY());
    EXPECT_EQ(positionOf(InGameUIItemScript::ENTRANCE_SPINNER), InGameUIArrayScript::PARKED);
}

TEST(Portals, OnANarrowMapTheExitPortalSitsOnTheCopyOfTheExitThatIsWhollyInSight) {
    Playground world;
    // The exit's centre at 2.5 shows at 2.5 - 7.5 = -5, and its copy at 11.5 shows at 4.
    Driver& game = world.startOn(TestLevel().entry({7, 6}).exit({2, 11}));
    const auto items = game.scene().findAll<InGameUIItemScript>();
    EXPECT_EQ(items[InGameUIItemScript::EXIT_SPINNER]->sprite().position(), (Vec2{4, 3.75f}))
        << "not the copy at -5, half under the edge of the playfield";
}

TEST(Portals, APointOnTheQuitButtonAndTheEntranceWorksBothInTurn) {
    Playground world;
    // Near the top of the map the view stops, and the entrance comes up under the quit button. On a screen
    // ten units wide the button also reaches below the top of the slider's band, at 3.5.
    Driver& game = world.startOn(TestLevel().entry({4, 26}));
    const auto items = game.scene().findAll<InGameUIItemScript>();
    EXPECT_EQ(items[InGameUIItemScript::QUIT]->sprite().position(), (Vec2{0, 4}));
    // The view stops at 30 - 7 = 23, so the entry's centre at 26.5 shows at 3.5 instead of the
    // usual -1.25.
    EXPECT_EQ(items[InGameUIItemScript::ENTRANCE_SPINNER]->sprite().position(), (Vec2{0, 3.5f}));

    game.clearLog();
    game.tap({0, 3.45f});
    std::vector<std::string> reactions = game.log();
    // Keeps just the two reactions, so that the matcher below checks both their order and that
    // each came once.
    std::erase_if(reactions, [](const std::string& line) {
        return line != "In Game Quit Game Pressed...." && line != "Entrance Spinner touched....";
    });
    EXPECT_THAT(reactions,
                testing::ElementsAre("In Game Quit Game Pressed....", "Entrance Spinner touched...."));
    EXPECT_EQ(world.audio.timesStarted("ButtonPress03"), 1);
    EXPECT_EQ(world.audio.timesStarted("Launch"), 0) << "the first touch was on the quit button";
    EXPECT_TRUE(game.levelPlay().GetGameBall().isMode_EXPLODING());
    EXPECT_TRUE(game.until("Intro Appearing", 70));
}

TEST_F(Controls, TheSliderIsRefittedWhenTheWindowIsResized) {
    EXPECT_EQ(positionOf(InGameUIItemScript::SLIDERBAR_RIGHT), (Vec2{2.375f, -5.109375f}));
    mGame.resize({1080, 1920});
    mGame.wait(2);
    EXPECT_NEAR(positionOf(InGameUIItemScript::SLIDERBAR_RIGHT).x, 1.84375f, 1e-5f);
}

TEST_F(Controls, APositiveRateTurnsTheBallClockwiseAndSendsItRight) {
    mGame.touch({2.5f, -5});
    mGame.wait(11);
    const GameBallScript& ball = mGame.levelPlay().GetGameBall();
    // Ten frames of 16 ms at 0.27 degrees per ms, which is -43.2. A negative rotation is
    // clockwise.
    EXPECT_NEAR(ball.sprite().rotation(), 10 * 16 * -0.27f, 0.01f);
    // Spin alone does not push the ball in the air. It gains sideways speed later, within the next
    // 30 frames.
    EXPECT_EQ(ball.getSpeedX(), 0);
    mGame.wait(30);
    EXPECT_GT(ball.getSpeedX(), 0);
    // The view moves with the ball, so the sprite stays in the middle while the map slides past.
    EXPECT_EQ(ball.sprite().position().x, 0);
}

}  // namespace
}  // namespace tumbrix

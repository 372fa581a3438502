/*
 * Plays the game frame by frame through a Driver and checks how full-screen advert cards behave:
 * how often they come, how long they stay, how they hold up the game and its sounds, and what a
 * missing or damaged picture leads to. Most of the evidence is the game's log, searched for the
 * phrases below. Tests that begin with enterLevel stop in the frame in which the advert is asked
 * for, so their frame counts run from there.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/desktop/Screenshot.h"
#include "engine/ui/LocalAdverts.h"
#include "menus/GUIBoxContainerScript.h"
#include "shell/VelmorAdsScript.h"
#include "support/Dialogs.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

constexpr const char* SHOWN = "Velmor Interstitial Being Shown";
constexpr const char* ASKED_FOR = "should be shown....seeing if ready";
constexpr const char* FIRST_CARD = "Pictures/card0.png";

using engine::LocalAdverts;

class Adverts : public testing::Test {
protected:
    // Level 1 is replaced before a test starts the game, so each start in this fixture finds the
    // test level.
    Adverts() { mWorld.setLevel(1, TestLevel()); }

    /// Starts a level from the intro, and stops in the frame in which an advert is asked for.
    Driver& enterLevel(DriverOptions pOptions = {}) {
        Driver& game = mWorld.startOnIntro(std::move(pOptions));
        pressOption(game, OtherOptionItemScript::PLAY_CURRENT_LEVEL);
        EXPECT_TRUE(game.until(ASKED_FOR, 300));
        return game;
    }

    /// From the intro to the level or back, with time for an advert to run out and for the next to load.
    static void changeArea(Driver& pGame) {
        // The direction follows from where the game is now, so repeated calls go back and forth
        // between the intro and the level.
        hub().IsGameControllerOnIntro() ? pressOption(pGame, OtherOptionItemScript::PLAY_CURRENT_LEVEL)
                                        : pGame.back();
        // A card runs for 300 of these frames, which leaves at most 150 for the next one to load.
        pGame.wait(450);
    }

    Playground mWorld;
};

TEST_F(Adverts, OneComesWithTheFirstLevelAndThenEveryOneToThreeChangesOfArea) {
    Driver& game = mWorld.startOnIntro();
    EXPECT_EQ(game.countLogged(ASKED_FOR), 0);
    changeArea(game);
    EXPECT_EQ(game.countLogged(SHOWN), 1);

    std::set<int> gaps;
    // Here gap counts the changes since the last advert, this one included. An advert sets it to 0
    // and the loop's own step makes it 1 for the next change, so adverts two changes apart record
    // a 2.
    for (int change = 0, gap = 1; change < 60; ++change, ++gap) {
        game.clearLog();
        changeArea(game);
        if (game.countLogged(SHOWN) > 0) gaps.insert(std::exchange(gap, 0));
    }
    // The set is sorted and matched exactly, so each gap from one to three must turn up within the
    // 60 changes, and no other.
    EXPECT_THAT(gaps, testing::ElementsAre(1, 2, 3));
}

TEST_F(Adverts, WithoutAnIdentifierNoneIsEverReadyAndEveryChangeAsksAgain) {
    mWorld.edit("Templates/settings.json", "1000001", "");
    Driver& game = mWorld.startOnIntro();
    for (int change = 0; change < 4; ++change) changeArea(game);
    // One request for each of the four changes: with no card shown, no change is passed over.
    EXPECT_EQ(game.countLogged(ASKED_FOR), 4);
    EXPECT_EQ(game.countLogged("Velmor Interstitial Loaded"), 0);
}

TEST_F(Adverts, LeftAloneACardFinishesAfterFiveSecondsAndTheNextIsLoaded) {
    Driver& game = enterLevel();
    // A second request straight after the first is turned down.
    EXPECT_FALSE(VelmorAdsScript::Instance->ShowInterstitial());
    // Stops one frame short of the 300 a card lasts, so that the next frame alone must bring the
    // completion.
    game.wait(299);
    EXPECT_TRUE(AdvertPacing::IsAdBlockingScreen());
    EXPECT_TRUE(game.until("Video completed.", 1));
    EXPECT_FALSE(AdvertPacing::IsAdBlockingScreen());
    EXPECT_TRUE(game.until("Velmor Interstitial Loaded", 60));
}

TEST_F(Adverts, ALevelEnteredBehindACardAsksForItsFirstTouchOnlyOnceTheCardHasClosed) {
    const auto touchMessageIsUp = [](Driver& game) {
        return std::ranges::any_of(game.scene().findAll<GUIBoxContainerScript>(), [](const auto* box) {
            return box->getCurrentRequestedNum() == TOUCH_SCREEN_TO_BEGIN;
        });
    };
    // Each round starts the level afresh under another shuffle, as the order of the calls bears on
    // the frame count below.
    for (const std::uint64_t shuffle : {1, 2, 3, 4}) {
        for (const bool skipped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shuffle " << shuffle << (skipped ? ", skipped" : ""));
            Driver& game = enterLevel({.shuffle = shuffle});
            if (skipped) game.tap({0, 0});
            ASSERT_TRUE(game.until(InGameMasterScript::LEVEL_READY_LOG, 400));
            // If no card had closed, this would be the end of the log, which does not come before
            // the request either, so the comparison fails in that case too.
            const auto closed = std::ranges::find(game.log(), "Velmor Interstitial Closed");
            const auto asked = std::ranges::find(game.log(), InGameMasterScript::LEVEL_READY_LOG);
            EXPECT_LT(closed, asked);

            // The order of the calls decides whether it is up from the frame of the request or the next.
            int framesUp = touchMessageIsUp(game) ? 1 : 0;
            // Three seconds are watched for a message that lasts two, so one that stays up too
            // long is counted as well.
            for (int frame = 0; frame < 3 * engine::FRAMES_PER_SECOND; ++frame) {
                game.wait(1);
                framesUp += touchMessageIsUp(game) ? 1 : 0;
            }
            EXPECT_NEAR(framesUp, 2 * engine::FRAMES_PER_SECOND, 1);
        }
    }
}

TEST_F(Adverts, WhileACardIsUpTheGameStandsStillAndItsSoundsHold) {
    Driver& game = enterLevel();
    // The sound started last is the one followed through the pause.
    const std::string sound = mWorld.audio.started.back().clip;
    ASSERT_TRUE(mWorld.audio.isPlaying(sound));
    const auto startedBefore = mWorld.audio.started.size();
    const std::uint64_t frame = game.scene().frameNumber();
    const std::size_t logged = game.log().size();

    // One frame less than the card needs: the scene's frame number and the log must not have moved
    // at all.
    game.wait(LocalAdverts::FRAMES_TO_FINISH - 1);
    EXPECT_EQ(game.scene().frameNumber(), frame);
    EXPECT_EQ(game.log().size(), logged);
    EXPECT_TRUE(mWorld.audio.isPaused(sound));
    EXPECT_FALSE(mWorld.audio.isPlaying(sound));

    // In the frame that completes the card the sound already goes on, but the scene still stands.
    // It takes its next step one frame later.
    game.wait(1);
    EXPECT_EQ(game.scene().frameNumber(), frame);
    EXPECT_EQ(game.countLogged("Video completed."), 1);
    EXPECT_TRUE(mWorld.audio.isPlaying(sound));
    EXPECT_EQ(mWorld.audio.started.size(), startedBefore) << "a sound started again rather than go on";
    game.wait(1);
    EXPECT_EQ(game.scene().frameNumber(), frame + 1);
}

TEST_F(Adverts, ThePressThatSkipsACardNeverReachesTheGame) {
    // A touch at this place starts live play once the level is ready, as the end of the test
    // shows, so a skipping touch that leaked through would be noticed.
    constexpr engine::Vec2 ON_SLIDER{0, -5};
    for (const bool byBackKey : {false, true}) {
        Driver& game = enterLevel({.shuffle = 3});
        game.wait(30);
        // The key or finger stays down until releaseAll below, so the game has the whole wait in
        // which to react to it wrongly.
        byBackKey ? game.scene().input().setBackKey(true) : game.touch(ON_SLIDER);
        EXPECT_TRUE(game.until("Warning: Video was skipped.", 1));
        ASSERT_TRUE(game.until(InGameMasterScript::LEVEL_READY_LOG, 300));
        EXPECT_FALSE(game.until("LIVE GAME MODE", 120));
        EXPECT_TRUE(hub().IsGameControllerRequiringLiveLevel());

        // A press must be let go and made anew before it counts for the game.
        game.scene().input().releaseAll();
        game.touch(ON_SLIDER);
        EXPECT_TRUE(game.until("LIVE GAME MODE", 2));
    }
}

TEST_F(Adverts, ACardFillsTheScreenAtAnyShapeWithItsCloseSignInTheTopRightCorner) {
    Driver& game = enterLevel();
    const engine::Picture& card = game.scene().resources().picture("card0/card");
    // The part of the card that should stay visible, in the same units as the card's size. On a
    // 1000 x 1400 screen it just fits at 100 pixels a unit. The two extreme shapes cannot hold it,
    // because the card has to cover the longer side.
    const engine::Vec2 middle{10, 14};
    const struct {
        engine::PixelSize screen;
        bool showsTheMiddleWhole;
    } cases[] = {{{1080, 2400}, true},
                 {{1600, 1000}, true},
                 {{1000, 1400}, true},
                 {{3000, 40}, false},
                 {{40, 3000}, false}};
    engine::DrawList list;
    for (const auto& [size, showsTheMiddleWhole] : cases) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        game.resize(size);
        game.scene().draw(list);
        const engine::Vec2 screen = size.asVec2();
        // Corners 3 and 1 lie opposite each other and serve as the lowest and highest point of the
        // rectangle.
        const auto rectOf = [&](const engine::DrawList::Batch& batch) {
            const engine::Corners& corners = list.quadsOf(batch).front().corners;
            return engine::Rect{corners[3], corners[1]};
        };
        // The close sign is drawn last and the card right before it.
        const engine::DrawList::Batch& behindCloseSign = list.batches().last(2).front();
        ASSERT_EQ(behindCloseSign.texture, card.texture);
        const engine::Rect drawn = rectOf(behindCloseSign);
        EXPECT_LE(drawn.min.x, 0);
        EXPECT_LE(drawn.min.y, 0);
        EXPECT_GE(drawn.max.x, screen.x);
        EXPECT_GE(drawn.max.y, screen.y);
        // The card keeps its proportions, so what does not fit runs over the edges rather than
        // being squeezed.
        EXPECT_NEAR(drawn.size().x / drawn.size().y, card.size.x / card.size.y, 0.001);
        const engine::Vec2 middleDrawn = middle * (drawn.size().x / card.size.x);
        EXPECT_EQ(middleDrawn.x <= screen.x + 0.5f && middleDrawn.y <= screen.y + 0.5f, showsTheMiddleWhole);

        const engine::Rect sign = rectOf(list.batches().back());
        // The extra pixel allows the sign to end right on the edge. Since y grows upward, the top
        // right corner is where both coordinates are large.
        EXPECT_TRUE(engine::Rect({}, screen + engine::Vec2{1, 1}).contains(sign.max));
        EXPECT_GE(sign.min.x, 0);
        EXPECT_GE(sign.min.y, 0);
        EXPECT_GT(sign.min.x, screen.x / 2);
        EXPECT_GT(sign.min.y, screen.y / 2);
    }
}

TEST_F(Adverts, ACardThatCannotBeLoadedFailsAndTheGameGoesOn) {
    const std::string png = engine::readFile(std::filesystem::path(TEST_RESOURCES_DIR) / FIRST_CARD);
    // The three cases are a file that is gone, text in place of a picture, and a picture cut off
    // halfway.
    const std::optional<std::string> damages[] = {std::nullopt, "no picture", png.substr(0, png.size() / 2)};
    for (const auto& damaged : damages) {
        damaged ? mWorld.write(FIRST_CARD, *damaged) : mWorld.remove(FIRST_CARD);
        Driver& game = enterLevel();
        EXPECT_TRUE(game.until("Error: Video failed to show.", 1));
        EXPECT_EQ(game.countLogged("card0.png"), 1);
        game.touch({0, -5});
        EXPECT_TRUE(game.until("LIVE GAME MODE", 300));
    }
}

TEST_F(Adverts, ACardThatIsDamagedWithinFailsOnceItIsDrawn) {
    std::string png = engine::readFile(std::filesystem::path(TEST_RESOURCES_DIR) / FIRST_CARD);
    // Overwrites 100 bytes in the middle and keeps the length, so the start of the file is intact
    // and the damage shows only when the pixels are needed.
    mWorld.write(FIRST_CARD, png.replace(png.size() / 2, 100, 100, 'x'));
    Driver& game = enterLevel({.size = {50, 70}});
    engine::DrawList list;
    game.scene().draw(list);
    // Taking the screenshot is what uses the card's pixels. The failure is then reported in the
    // next frame.
    engine::screenshotOf(list);
    EXPECT_TRUE(game.until("Error: Video failed to show.", 1));
}

TEST_F(Adverts, TheHubReplacesAnAdvertObjectThatHasGone) {
    Driver& game = enterLevel();
    ASSERT_TRUE(game.until("Video completed.", LocalAdverts::FRAMES_TO_FINISH));
    // The card has run out by now, so the object goes while no advert is up. The hub has two
    // frames to make another, which must then load a card of its own.
    VelmorAdsScript::Instance->destroy();
    EXPECT_TRUE(game.until("Creating Velmor Ads Object", 2));
    EXPECT_TRUE(game.until("Velmor Interstitial Loaded", 400));
}

}  // namespace
}  // namespace tumbrix

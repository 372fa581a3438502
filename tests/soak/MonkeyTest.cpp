/*
 * Soaks one running game in random input for many minutes of game time and checks that it neither
 * breaks nor grows. Each minute picks a level, lets the monkey touch, resize and press back, then
 * steers the game to the intro and into a level again, so that the error log and the memory
 * figures are read at the same point of each round. The first rounds serve as a warm-up before the
 * baseline for object count and heap is taken, and the end of the run is held against it.
 */
#include <cstdlib>

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/ui/LocalAdverts.h"
#include "menus/IntroMasterScript.h"
#include "support/Dialogs.h"
#include "support/Playground.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tumbrix {
namespace {

constexpr int FRAMES_PER_MINUTE = 60 * engine::FRAMES_PER_SECOND;
constexpr int FINGERS = 4;

// AddressSanitizer brings its own allocator, which glibc's `mallinfo2` knows nothing about, so
// under it the sanitizer has to be asked.
std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// Pokes at the game at random.
class Monkey {
public:
    Monkey(Driver& pGame, int pSeed) : mGame(pGame), mRandom(pSeed) {}

    void play(int pFrames) {
        // Drawn anew for each call, so that calm and hectic minutes alternate. At 0.4 a finger
        // moves in about 40 of 100 frames, and the back key has a chance of 0.004 a frame.
        mRestlessness = mRandom.between(0.01f, 0.4f);
        mMayLeave = chance(0.4f);
        for (int frame = 0; frame < pFrames; ++frame) {
            if (chance(mRestlessness)) moveFinger();
            if (chance(0.001f)) resize();
            if (mMayLeave && chance(mRestlessness / 100) && isBackKeySafe())
                mGame.back();
            else
                mGame.wait(1);
            if (chance(0.02f)) look();
        }
    }

private:
    bool chance(float pChance) { return mRandom.unit() < pChance; }

    /// On the intro it would end the game, and the point is to keep one game running.
    static bool isBackKeySafe() {
        return AdvertPacing::IsAdBlockingScreen() ||
               (hub().IsGameControllerOnLiveLevel() && hub().IsGameControllerRequiringLiveLevel());
    }

    void moveFinger() {
        const engine::Pointer::Id finger = mRandom.below(FINGERS) + engine::Pointer::MOUSE;
        if (chance(0.6f))
            mGame.touch({mRandom.between(-5.5f, 5.5f), mRandom.between(-7.5f, mMayLeave ? 7.5f : 3)}, finger);
        // The release is drawn apart from the touch. In 18 of 100 calls (0.6 times 0.3) a finger
        // is touched and left down, so fingers overlap over many frames.
        if (chance(0.7f)) mGame.release(finger);
    }

    void resize() {
        // One time in five both sides stay within 20 pixels, to reach degenerate layouts. The
        // added 1 keeps a side from being zero.
        const int longest = chance(0.2f) ? 20 : 3000;
        mGame.resize({1 + mRandom.below(longest), 1 + mRandom.below(longest)});
    }

    void look() {
        mGame.scene().draw(mPicture);
        for (const auto& batch : mPicture.batches()) {
            // One sum tests both numbers, since a NaN or an infinity in either makes it
            // non-finite.
            for (const engine::Quad& quad : mPicture.quadsOf(batch))
                ASSERT_TRUE(std::isfinite(quad.corners[0].x + quad.corners[2].y));
        }
    }

    Driver& mGame;
    engine::Random mRandom;
    float mRestlessness = 0;
    /// Otherwise it keeps off the quit button and the back key, so that plays run to their end.
    bool mMayLeave = true;
    engine::DrawList mPicture;
};

/// Any button closes a dialog.
void dismissDialog(Driver& pGame) {
    const auto widgets = frontDialog(pGame).widgets();
    const auto button = std::ranges::find_if(
        widgets, [](const engine::Widget& widget) { return widget.active && widget.onClick; });
    ASSERT_NE(button, widgets.end()) << "a dialog without a button to close it";
    tapButton(pGame, std::string(button->name).c_str());
}

/// Does what a player would to get out of wherever the monkey has left the game.
void returnToIntro(Driver& pGame) {
    // The monkey may have left fingers down and a window of a few pixels, and either would spoil
    // the taps that follow.
    pGame.scene().input().releaseAll();
    pGame.resize({1000, 1400});
    // Each attempt takes one step at most and gives it 70 frames to work before looking again. An
    // advert is dealt with first, then a dialog, then the level under them.
    for (int attempt = 0; attempt < 20; ++attempt) {
        pGame.wait(70);
        if (AdvertPacing::IsAdBlockingScreen()) {
            pGame.back();
        } else if (isDialogOpen(pGame)) {
            ASSERT_NO_FATAL_FAILURE(dismissDialog(pGame));
        } else if (hub().IsGameControllerOnLiveLevel()) {
            pGame.back();
        } else if (hub().IsGameControllerRequiringIntro() &&
                   pGame.scene().findAll<IntroMasterScript>().at(0)->IsFullyOnScreen()) {
            return;
        }
    }
    FAIL() << "the intro cannot be reached; the log ends with: " << pGame.log().back();
}

void startALevel(Driver& pGame) {
    hub().dialogs().DealWithAnyDialogJustClosedFlags();
    pGame.tap({0, 0});
    // An advert may hold the level until it runs out.
    ASSERT_TRUE(
        pGame.until(InGameMasterScript::LEVEL_READY_LOG, 200 + engine::LocalAdverts::FRAMES_TO_FINISH));
}

// Half an hour of game time, or as many minutes as TUMBRIX_MONKEY_MINUTES says.
TEST(Monkey, CanNeitherBreakTheGameNorMakeItGrow) {
    const char* minutesWanted = std::getenv("TUMBRIX_MONKEY_MINUTES");
    const int minutes = minutesWanted != nullptr ? std::stoi(minutesWanted) : 30;

    Playground world;
    Driver& game = world.start({.shuffle = 1});
    while (hub().progress().AreAnyLevelsStillLocked()) hub().progress().UnlockNextLockedLevel();
    Monkey monkey(game, 1);

    std::size_t objects = 0;
    std::size_t heap = 0;
    int playsEnded = 0;
    for (int minute = 0; minute < minutes; ++minute) {
        SCOPED_TRACE(minute);
        // Begins with `FIRST_LEVEL` and moves on by one each minute, starting over after
        // `LAST_LEVEL` minutes.
        hub().progress().SetSelectedLevelNumber(FIRST_LEVEL + minute % LAST_LEVEL);
        monkey.play(FRAMES_PER_MINUTE);
        ASSERT_NO_FATAL_FAILURE(returnToIntro(game));
        ASSERT_NO_FATAL_FAILURE(startALevel(game));
        ASSERT_EQ(game.countLogged("Error: "), 0);

        // Has to be counted before the log is cleared. Clearing the log and the recorded sounds
        // each round keeps the harness's own notes from looking like growth of the game.
        playsEnded += game.countLogged("Triggerring Play Done");
        game.clearLog();
        world.audio.started = {};
        // The baseline is taken once, at the end of the sixth round. A run therefore needs at
        // least six minutes, as both figures stay 0 until then.
        if (minute == 5) std::tie(objects, heap) = std::pair(game.scene().objectCount(), heapInUse());
    }
    // What a long run reports.
    std::cout << playsEnded << " plays ended; the heap went from " << heap << " to " << heapInUse()
              << " bytes\n";
    // Without a finished play the memory checks would say little about ending and restarting
    // levels.
    EXPECT_GT(playsEnded, 0);
    EXPECT_LE(game.scene().objectCount(), objects + Overlay::MAX_TEXT_BOXES);
    EXPECT_LE(heapInUse(), heap + 256 * 1024);
}

}  // namespace
}  // namespace tumbrix

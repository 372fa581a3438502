// How the level-play master shows and records what the ball's events have done to the play.

#include "engine/Log.h"
#include "levelplay/InGameMasterScript.h"
#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

namespace log = engine::log;

constexpr float SECONDS_TO_DIE = 2;
constexpr float SECONDS_TO_SHRINK_AT_EXIT = 1;
constexpr const char* BALL_EXPLODED = "Might Need message here for Ball Exploded";

void unlockNextLevel(Progress& pProgress) {
    // The last level has no next one to unlock. A level that is already open is left alone, so
    // winning again neither unlocks nor logs anything.
    if (pProgress.GetSelectedLevelNumber() == Progress::GetMaxLevelNum()) {
        log::info("Need message saying Final Level Complete");
    } else if (pProgress.IsLevelLocked(pProgress.GetNextLevelNumber())) {
        pProgress.UnlockLevel(pProgress.GetNextLevelNumber());
        log::info("Need message saying Next Level Unlocked");
    }
}

}  // namespace

// Stars and pick-ups each cover a group of event types, so they are tested before the switch on
// single types. `pNow` has to include the event already: its star count picks the sound and its
// kind is the one the ball changes to. A type without a case has no effect here.
void InGameMasterScript::reacted(CollisionEvent pEvent, const PlayState& pNow) {
    if (CollisionTypeScript::isStar(pEvent.type)) return collectStar(pEvent, pNow.stars);
    if (CollisionTypeScript::isPickUp(pEvent.type)) return changeBall(pEvent, pNow.kind);
    switch (pEvent.type) {
        case COLLISON_SPRING: playSound(sound::SPRING); break;
        case COLLISON_ELECTRIC: explodeBall(BALL_EXPLODED, sound::ELECTROCUTE); break;
        case COLLISON_SPIKE: explodeBall(BALL_EXPLODED, sound::SPIKE_POP); break;
        case COLLISON_EXIT: reachExit(pEvent); break;
        case COLLISON_COLLAPSER:
            playSound(sound::COLLAPSER);
            showBurst(pEvent);
            break;
        case COLLISON_BOMB:
            // The bomb adds a burst to the explosion of the ball, which electricity and spikes do
            // not.
            explodeBall("NEED Message for Ball Destroyed", sound::BOMB);
            showBurst(pEvent);
            break;
        default: break;
    }
}

void InGameMasterScript::changeBall(CollisionEvent pEvent, BallKind pKind) {
    gameBall.setBallType(pKind);
    showBurst(pEvent);
    playSound(sound::BALL_COLLECT);
}

void InGameMasterScript::explodeBall(const char* pLogLine, sound::SOUND_FX_ONESHOT pSound) {
    gameBall.startExploding(SECONDS_TO_DIE);
    log::info("{}", pLogLine);
    playSound(pSound);
}

void InGameMasterScript::collectStar(CollisionEvent pEvent, int pStars) {
    // The star that completes the set has its own sound; the ones before it share another.
    playSound(pStars == STARS_PER_LEVEL ? sound::COLLECT_STAR_3 : sound::COLLECT_STAR_1);
    showBurst(pEvent);
    log::info("Star Collected - Firework requested");
}

void InGameMasterScript::reachExit(CollisionEvent pEvent) {
    gameBall.startExitingLevel(liveGameMap.exitCell().centre(), liveGameMap, SECONDS_TO_SHRINK_AT_EXIT);

    // The result is saved at the exit itself and does not wait for the results dialog.
    // `requestResults` records the stars again after a win, which does no harm because
    // `recordStars` only ever raises the stored count.
    recordStars();
    unlockNextLevel(hub().progress());
    hub().progress().SetLevelCompletedFlag();

    playSound(sound::LEVEL_COMPLETE);
    showBurst(pEvent);
    // The celebration stays around the place where the ball was at this moment.
    mCelebration.begin(gameBall.positionInMap());
    log::info("GameScreen Exiting");
}

/// The first touch of the water splashes, once a group of sparks is free for it.
void InGameMasterScript::wetted(int pRingPointsUnder) {
    // Coming fully out of the water arms the next splash. While at least one ring point stays
    // under, a ball that has splashed does not splash again. If `splash` finds no free group, the
    // flag stays false and the next call tries again.
    if (pRingPointsUnder == 0) {
        mPlay.mBallInWaterLastFrame = false;
    } else if (!mPlay.mBallInWaterLastFrame &&
               mFireworks.splash({gameBall.getXpInMap(), mPlay.state.waterLine})) {
        mPlay.mBallInWaterLastFrame = true;
        playSound(sound::SPLASH_SMALL);
    }
}

void InGameMasterScript::sank() {
    gameBall.startSinking(SECONDS_TO_DIE);
    playSound(sound::SPLASH_SINK);
}

}  // namespace tumbrix

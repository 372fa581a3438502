// The level-play master's reactions to what the ball touches.

#include "ball/MapReactions.h"
#include "ball/Sinking.h"
#include "engine/Log.h"
#include "levelplay/InGameMasterScript.h"
#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

namespace log = engine::log;

constexpr std::size_t MOST_EVENTS_PER_FRAME = 100;
constexpr float SECONDS_TO_DIE = 2;
constexpr float SECONDS_TO_SHRINK_AT_EXIT = 1;
constexpr const char* BALL_EXPLODED = "Might Need message here for Ball Exploded";

void unlockNextLevel(Progress& pProgress) {
    if (pProgress.GetSelectedLevelNumber() == Progress::GetMaxLevelNum()) {
        log::info("Need message saying Final Level Complete");
    } else if (pProgress.IsLevelLocked(pProgress.GetNextLevelNumber())) {
        pProgress.UnlockLevel(pProgress.GetNextLevelNumber());
        log::info("Need message saying Next Level Unlocked");
    }
}

}  // namespace

void InGameMasterScript::HandleMapEvents() {
    const auto events = mMapInteractions.events();
    for (const CollisionEvent event : events.first(std::min(events.size(), MOST_EVENTS_PER_FRAME))) {
        applyEventToMap(event, liveGameMap);
        handleEvent(event);
    }
    if (gameBall.isMode_INPLAY()) testWater();
}

void InGameMasterScript::handleEvent(CollisionEvent pEvent) {
    if (CollisionTypeScript::isStar(pEvent.type)) return collectStar(pEvent);
    if (CollisionTypeScript::isPickUp(pEvent.type)) return changeBall(pEvent);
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
            explodeBall("NEED Message for Ball Destroyed", sound::BOMB);
            showBurst(pEvent);
            break;
        default: break;
    }
}

void InGameMasterScript::changeBall(CollisionEvent pEvent) {
    gameBall.setBallType(CollisionTypeScript::ballKindOfPickUp(pEvent.type));
    showBurst(pEvent);
    playSound(sound::BALL_COLLECT);
}

void InGameMasterScript::explodeBall(const char* pLogLine, sound::SOUND_FX_ONESHOT pSound) {
    gameBall.startExploding(SECONDS_TO_DIE);
    log::info("{}", pLogLine);
    mPlay.ballLost = true;
    playSound(pSound);
}

void InGameMasterScript::collectStar(CollisionEvent pEvent) {
    playSound(++mPlay.mNumStarsCollected == STARS_PER_LEVEL ? sound::COLLECT_STAR_3 : sound::COLLECT_STAR_1);
    showBurst(pEvent);
    log::info("Star Collected - Firework requested");
}

void InGameMasterScript::reachExit(CollisionEvent pEvent) {
    gameBall.startExitingLevel(liveGameMap.exitCell().centre(), liveGameMap, SECONDS_TO_SHRINK_AT_EXIT);
    mPlay.mExitActivated = true;

    recordStars();
    unlockNextLevel(hub().progress());
    hub().progress().SetLevelCompletedFlag();

    playSound(sound::LEVEL_COMPLETE);
    showBurst(pEvent);
    mCelebration.begin(gameBall.positionInMap());
    log::info("GameScreen Exiting");
}

void InGameMasterScript::testWater() {
    if (ringPointsUnder(gameBall.meshPoints(), mPlay.mRisingWaterLevel) == 0) {
        mPlay.mBallInWaterLastFrame = false;
    } else if (!mPlay.mBallInWaterLastFrame &&
               mFireworks.splash({gameBall.getXpInMap(), mPlay.mRisingWaterLevel})) {
        mPlay.mBallInWaterLastFrame = true;
        playSound(sound::SPLASH_SMALL);
    }

    if (sinksAt(gameBall.meshPoints(), mPlay.mRisingWaterLevel)) {
        gameBall.startSinking(SECONDS_TO_DIE);
        playSound(sound::SPLASH_SINK);
        mPlay.ballLost = true;
    }
}

}  // namespace tumbrix

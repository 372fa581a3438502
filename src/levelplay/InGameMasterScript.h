#pragma once

#include "ball/GameBallScript.h"
#include "levelmap/CurrentLiveMapScript.h"
#include "levelmap/RisingWaterArrayScript.h"
#include "levelplay/ExitCelebration.h"
#include "levelplay/InGameUIArrayScript.h"
#include "shell/Contracts.h"

namespace tumbrix {

/// Plays a level: owns everything that a level is played with, steps it in a fixed order, and asks once for
/// the results. What the ball's events do is in BallEvents.cpp.
class InGameMasterScript final : public engine::Object, public LevelMaster {
public:
    explicit InGameMasterScript(const engine::Spawn& pSpawn);

    void ManualUpdate() override;
    void StartDisappearing(bool pExplodeBall) override;
    bool IsDisappearing() const { return mPlay.isDisappearing; }
    bool IsDisappearComplete() const override {
        return inGameUIArray.IsDisappearComplete() && liveGameMap.IsDisappearComplete();
    }
    void ResetAllObjectsAndSelf() override;
    void EnsureActive() override { setActive(true); }
    void EnsureInactive() override { setActive(false); }

    int GetNumStarsCollected() const override { return mPlay.numStarsCollected; }
    const GameBallScript& GetGameBall() const { return gameBall; }
    const CurrentLiveMapScript& liveMap() const { return liveGameMap; }
    const InGameUIArrayScript& controls() const { return inGameUIArray; }
    /// In map rows.
    float waterLine() const { return mPlay.risingWaterLevel; }

private:
    /// Everything that belongs to one play, as it is before that has begun.
    struct Play {
        bool touchScreenMessageRequested = false;
        bool firstTouchHandled = false;
        bool isDisappearing = false;

        float risingWaterLevel = -1000;
        float risingWaterRisePerSec = 0;
        bool ballInWaterLastFrame = false;
        int numStarsCollected = 0;

        bool exitActivated = false;
        /// Exploded by a hazard, or sunk. A play that is quit has not ended, and gets no results.
        bool ballLost = false;
        float countdownToLivePlayFinished = 2;
        bool triggeredPlayFinishedDialog = false;

        bool hasEnded() const { return exitActivated || ballLost; }
    };

    void beginPlay();
    void countDownToResults();
    void placePortals();
    void awaitFirstTouch();
    void moveBall();
    void raiseWater();
    void requestResults(const char* pCause);
    void recordStars() const;
    void ResetSubObjects();

    void HandleMapEvents();
    void handleEvent(CollisionEvent pEvent);
    void explodeBall(const char* pLogLine, sound::SOUND_FX_ONESHOT pSound);
    void collectStar(CollisionEvent pEvent);
    void changeBall(CollisionEvent pEvent);
    void showBurst(CollisionEvent pEvent) { mFireworks.activateFirework(pEvent.cell.centre(), pEvent.type); }
    void reachExit(CollisionEvent pEvent);
    void testWater();

    // In the order of their creation.
    CurrentLiveMapScript& liveGameMap;
    InGameUIArrayScript& inGameUIArray;
    MapTileCollideScript collisionData;
    RisingWaterArrayScript& mRisingWater;
    Fireworks mFireworks;
    NonReflectEventsScript mMapInteractions;
    GameBallScript& gameBall;

    ExitCelebration mCelebration;
    Play mPlay;
};

}  // namespace tumbrix

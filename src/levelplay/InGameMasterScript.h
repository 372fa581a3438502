#pragma once

#include "ball/GameBallScript.h"
#include "levelmap/CurrentLiveMapScript.h"
#include "levelmap/RisingWaterArrayScript.h"
#include "levelplay/ExitCelebration.h"
#include "levelplay/InGameUIArrayScript.h"
#include "levelplay/PlayRules.h"
#include "shell/Contracts.h"

namespace tumbrix {

/// Plays a level: owns everything that a level is played with, steps it in a fixed order, and asks once for
/// the results. What the ball's events do to the play is `PlayRules`; how the game shows them is in
/// BallEvents.cpp.
class InGameMasterScript final : public engine::Object, public LevelMaster, private PlayWatcher {
public:
    /// Logged once the level is on screen and waits for the first touch.
    static constexpr const char* LEVEL_READY_LOG = "Requesting Touch Screen Message";

    explicit InGameMasterScript(const engine::Spawn& pSpawn);

    void ManualUpdate() override;
    void StartDisappearing(bool pExplodeBall) override;
    bool IsDisappearing() const { return mPlay.mIsDisappearing; }
    bool IsDisappearComplete() const override {
        return inGameUIArray.IsDisappearComplete() && liveGameMap.IsDisappearComplete();
    }
    void ResetAllObjectsAndSelf() override;
    void EnsureActive() override { setActive(true); }
    void EnsureInactive() override { setActive(false); }

    int GetNumStarsCollected() const override { return mPlay.state.stars; }
    const GameBallScript& GetGameBall() const { return gameBall; }
    const CurrentLiveMapScript& liveMap() const { return liveGameMap; }
    const InGameUIArrayScript& controls() const { return inGameUIArray; }
    /// In map rows.
    float waterLine() const { return mPlay.state.waterLine; }

private:
    /// Everything that belongs to one play, as it is before that has begun.
    struct Play {
        bool touchScreenMessageRequested = false;
        bool firstTouchHandled = false;
        bool mIsDisappearing = false;

        PlayRules rules;
        /// A play that is quit has not ended, and gets no results.
        PlayState state{.waterLine = -1000};
        bool mBallInWaterLastFrame = false;

        float mCountdownToLivePlayFinished = 2;
        bool mTriggeredPlayFinishedDialog = false;

        bool hasEnded() const { return !state.isPlaying(); }
        bool hasWon() const { return state.hasWon(); }
    };

    void beginPlay();
    void countDownToResults();
    void placePortals();
    void awaitFirstTouch();
    void moveBall();
    void showWater();
    void requestResults(const char* pCause);
    void recordStars();
    void ResetSubObjects();
    void ResetVariables() { mPlay = {}; }

    void reacted(CollisionEvent pEvent, const PlayState& pNow) override;
    void wetted(int pRingPointsUnder) override;
    void sank() override;
    void explodeBall(const char* pLogLine, sound::SOUND_FX_ONESHOT pSound);
    void collectStar(CollisionEvent pEvent, int pStars);
    void changeBall(CollisionEvent pEvent, BallKind pKind);
    void showBurst(CollisionEvent pEvent) { mFireworks.activateFirework(pEvent.cell.centre(), pEvent.type); }
    void reachExit(CollisionEvent pEvent);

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

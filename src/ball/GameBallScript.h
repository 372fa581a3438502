#pragma once

#include "ball/BallPhysicsScript.h"
#include "engine/Object.h"
#include "engine/Timer.h"

namespace tumbrix {

class CurrentLiveMapScript;

enum BALL_MODES : int { OFFSCREEN, APPEARING, WAITINGTOSTART, INPLAY, EXPLODING, SINKING, EXITINGLEVEL };

/// The ball that the player watches. In play it leaves its motion to the physics; its other modes are timed
/// sequences. It reports nothing itself: level play starts the sequences and watches the mode.
class GameBallScript final : public engine::SpriteObject {
public:
    /// After the six `BallKind`s, the images go on with these.
    enum AVAILABLE_VARIANTS : int {
        EXPLODE_00 = BALL_BOWLINGBALL + 1,
        EXPLODE_01,
        EXPLODE_02,
        EXPLODE_03,
        EXPLODE_04,
        EXPLODE_05,
        EXPLODE_06,
        EXPLODE_07
    };

    explicit GameBallScript(const engine::Spawn& pSpawn) : SpriteObject(pSpawn) { ResetBall(); }

    void ResetBall();
    /// Every play starts as the football.
    void ReceiveEntranceExitMapCoords(engine::Vec2 pEntry) { startAppearing(pEntry, BALL_FOOTBALL, 0.5f); }
    void ReceiveFirstTouchNotificationFromUI() { startLiveGameMode(); }

    void startAppearing(engine::Vec2 pInMap, BallKind pType, float pSecsToAppear);
    void startWaiting();
    void startLiveGameMode();
    void startExploding(float pSecsToExplodeFor);
    void startSinking(float pSecsToSinkFor);
    /// Glides to the nearest copy of the exit, then shrinks away.
    void startExitingLevel(engine::Vec2 pExactInMap, const MapState& pMap, float pSecsToScaleOff);
    void changeModeTo_OFFSCREEN() { mMode = OFFSCREEN; }
    void setBallType(int pType);

    void ManualUpdate(int pMillisThisIteration, const BallWorld& pWorld, float pBallDegreesPerSec);
    /// Places the ball, once the view has followed it.
    void UpdateTransformAfterMapScroll(const CurrentLiveMapScript& pMap);

    BALL_MODES getCurrentMode() const { return mMode; }
    bool isMode_OFFSCREEN() const { return mMode == OFFSCREEN; }
    bool isMode_APPEARING() const { return mMode == APPEARING; }
    bool isMode_WAITINGTOSTART() const { return mMode == WAITINGTOSTART; }
    bool isMode_INPLAY() const { return mMode == INPLAY; }
    bool isMode_EXPLODING() const { return mMode == EXPLODING; }
    bool isMode_SINKING() const { return mMode == SINKING; }
    bool isMode_EXITINGLEVEL() const { return mMode == EXITINGLEVEL; }

    /// The image shown: the kind, or a frame of the explosion.
    int getBallType() const { return mType; }
    engine::Vec2 positionInMap() const { return mController.state().centre; }
    float getXpInMap() const { return positionInMap().x; }
    float getYpInMap() const { return positionInMap().y; }
    float getSpeedX() const { return mController.state().speed.x; }
    float getSpeedY() const { return mController.state().speed.y; }
    const BallPhysicsScript::Ring& meshPoints() const { return mController.ring(); }

private:
    void appear(int pMillis);
    void play(int pMillis, const BallWorld& pWorld, float pBallDegreesPerSec);
    void explode(int pMillis);
    void sink(int pMillis);
    void leave(int pMillis);
    float calcRenderScale() const;

    BallPhysicsScript mController;
    BALL_MODES mMode = OFFSCREEN;
    BallKind mKind = BALL_FOOTBALL;
    int mType = BALL_FOOTBALL;
    float mRotation = 0;

    /// Of the current mode's sequence. On the way out it times the shrinking, which follows the glide.
    engine::Timer<Millis> mClock;
    engine::Timer<Millis> mGlideClock;
    bool mExitTranslating = false;
    /// Where the sinking or the glide began, and where the glide ends.
    engine::Vec2 mSequenceStart;
    engine::Vec2 mExitExact;
};

}  // namespace tumbrix

/*
 * Takes the ball through its modes, from appearing and waiting to play, and then to exploding,
 * sinking or leaving. The start methods set a mode and its clocks, and `ManualUpdate` advances
 * whichever mode is current. Appearing leads to waiting by itself, but play begins only when
 * `startLiveGameMode` is called. In play the physics decides the position; while sinking or
 * leaving, this code sets it directly.
 */
#include "ball/GameBallScript.h"

#include "engine/Log.h"
#include "levelmap/CurrentLiveMapScript.h"
#include "shell/Accelerator.h"

namespace tumbrix {
namespace {

namespace log = engine::log;
using engine::Vec2;

constexpr Vec2 PARKED{-1000, -1000};
constexpr int EXPLOSION_FRAMES = GameBallScript::EXPLODE_07 - GameBallScript::EXPLODE_00 + 1;
constexpr float SINKING_DEPTH = 2;
constexpr float SINKING_SWAY_DEGREES = 720;
constexpr float GLIDE_MILLIS_PER_UNIT = 500;

engine::Timer<Millis> lastingSeconds(float pSeconds) {
    return engine::Timer<Millis>::lasting(static_cast<Millis>(pSeconds * 1000));
}

}  // namespace

void GameBallScript::ResetBall() {
    mMode = OFFSCREEN;
    // Also clears the speed and the medium flags, so nothing carries over from the last ball.
    mController.init(PARKED, 1);
    setActive(false);
}

void GameBallScript::startAppearing(Vec2 pInMap, BallKind pType, float pSecsToAppear) {
    mMode = APPEARING;
    mClock = lastingSeconds(pSecsToAppear);
    mRotation = 0;
    setBallType(pType);
    mController.init(pInMap, MapConstants::getSelectedLevelBallRadiusFract());
    log::info("GameBall Set to APPEARING");
}

void GameBallScript::startWaiting() {
    mMode = WAITINGTOSTART;
    log::info("GameBall Set to WAITINGTOSTART");
}

void GameBallScript::startLiveGameMode() {
    mMode = INPLAY;
    log::info("GameBall Set to LIVE GAME MODE");
}

void GameBallScript::startExploding(float pSecsToExplodeFor) {
    mMode = EXPLODING;
    mClock = lastingSeconds(pSecsToExplodeFor);
    log::info("GameBall Set to EXPLODING");
}

void GameBallScript::startSinking(float pSecsToSinkFor) {
    mMode = SINKING;
    mClock = lastingSeconds(pSecsToSinkFor);
    // `sink` works out each position afresh from this point, so it has to be taken before the
    // first frame of sinking.
    mSequenceStart = positionInMap();
    log::info("GameBall Start Sinking");
}

void GameBallScript::startExitingLevel(Vec2 pExactInMap, const MapState& pMap, float pSecsToScaleOff) {
    mMode = EXITINGLEVEL;
    log::info("GameBall Start Exit");
    mSequenceStart = positionInMap();
    // The exit's copy nearest the ball is the target, so the glide does not cross the whole map
    // when the two lie on either side of its seam.
    mExitExact = {pMap.nearestCopyX(pExactInMap.x, mSequenceStart.x), pExactInMap.y};
    const float distance = length(mExitExact - mSequenceStart);
    mExitTranslating = distance > 0;
    // The glide has a steady pace whatever the distance: 0.4 units take 200 ms. At distance 0 it
    // is left out and the ball starts to shrink at once.
    mGlideClock = engine::Timer<Millis>::lasting(static_cast<Millis>(distance * GLIDE_MILLIS_PER_UNIT));
    mClock = lastingSeconds(pSecsToScaleOff);
    log::info("GameBall Set to EXITING");
}

void GameBallScript::setBallType(int pType) {
    // One number covers both the balls and the explosion's images. Only a ball reaches `mKind`,
    // which the physics uses as an index into `BALL_TRAITS`, so an image of the explosion must not
    // get there.
    mType = std::clamp<int>(pType, BALL_VOLLEYBALL, EXPLODE_07);
    if (mType < EXPLODE_00) mKind = static_cast<BallKind>(mType);
}

void GameBallScript::ManualUpdate(int pMillisThisIteration, const BallWorld& pWorld,
                                  float pBallDegreesPerSec) {
    switch (mMode) {
        case OFFSCREEN:
        case WAITINGTOSTART: break;
        case APPEARING: appear(pMillisThisIteration); break;
        case INPLAY: play(pMillisThisIteration, pWorld, pBallDegreesPerSec); break;
        case EXPLODING: explode(pMillisThisIteration); break;
        case SINKING: sink(pMillisThisIteration); break;
        case EXITINGLEVEL: leave(pMillisThisIteration); break;
    }
    // Before the events: a picked-up ball shows from the next frame, the first it moves in as that ball.
    showImage(mType);
}

void GameBallScript::appear(int pMillis) {
    // `advance` answers true while time is left, so the mode changes in the frame in which the
    // clock runs out.
    if (mClock.advance(pMillis)) return;
    startWaiting();
    log::info("GameBall NEEDS overlay message for TOUCH SCREEN");
}

void GameBallScript::play(int pMillis, const BallWorld& pWorld, float pBallDegreesPerSec) {
    mController.ManualUpdate(pMillis, pWorld, mKind, pBallDegreesPerSec);
    // The rate is per second and the time in milliseconds, hence the thousandth. At 540 degrees a
    // second, 20 ms turn the ball by -10.8; the minus makes a clockwise spin lower the angle.
    mRotation = engine::foldDegrees(mRotation + static_cast<float>(pMillis) * pBallDegreesPerSec * -0.001f);
}

void GameBallScript::explode(int pMillis) {
    if (!mClock.advance(pMillis)) return changeModeTo_OFFSCREEN();
    // At least 1, so that a very short explosion does not divide by zero below. If rounding
    // carries the quotient past the last image, `setBallType` holds it at `EXPLODE_07`.
    const Millis millisPerFrame = std::max<Millis>(mClock.total / EXPLOSION_FRAMES, 1);
    setBallType(EXPLODE_00 + static_cast<int>(mClock.elapsed / millisPerFrame));
}

void GameBallScript::sink(int pMillis) {
    if (!mClock.advance(pMillis)) return changeModeTo_OFFSCREEN();
    const float done = mClock.done();
    // 720 degrees make two full swings. The first is widest to the right near an eighth of the
    // time, where the sine is taken at 90 degrees, and the second factor damps the later ones.
    const float sway =
        engine::sineOfDegrees(SINKING_SWAY_DEGREES * done) * Accelerator::DecelerateLinearValue(done);
    const float depth = SINKING_DEPTH * Accelerator::AccelerateLinearValue(done);
    mController.setPositionDuringExitOrSinking(mSequenceStart + Vec2{sway, -depth});
}

void GameBallScript::leave(int pMillis) {
    // Two stages: the glide to the exit, then the shrinking. `mClock` stands still during the
    // glide, so the ball keeps its full size until it has arrived.
    if (mExitTranslating) {
        mExitTranslating = mGlideClock.advance(pMillis);
        mController.setPositionDuringExitOrSinking(
            mExitTranslating ? engine::mix(mSequenceStart, mExitExact, mGlideClock.done()) : mExitExact);
    } else if (!mClock.advance(pMillis)) {
        changeModeTo_OFFSCREEN();
    }
}

float GameBallScript::calcRenderScale() const {
    switch (mMode) {
        case APPEARING: return mClock.done();
        case EXPLODING:
        case SINKING:
        // A quarter of the way through, the ball is drawn at 0.75. Only the sprite is scaled; the
        // radius used by the physics stays the same.
        case EXITINGLEVEL: return 1 - mClock.done();
        default: return 1;
    }
}

void GameBallScript::UpdateTransformAfterMapScroll(const CurrentLiveMapScript& pMap) {
    // A ball whose mode went offscreen during an update is hidden here, at the next call, whereas
    // `ResetBall` hides it at once.
    setActive(mMode != OFFSCREEN);
    mSprite.setPosition(pMap.toViewport(positionInMap()));
    mSprite.setScale(calcRenderScale());
    mSprite.setRotation(mRotation);
}

}  // namespace tumbrix

/*
 * Moves a sprite between poses on one timer and advances the life cycle when a tween ends. Poses
 * are stored unscaled and the screen factor is applied on reading, so a new factor also fits a
 * tween under way. Stepping a tween does not place the sprite; that takes a separate SetTransform.
 */
#include "shell/AnimatedPiece.h"

#include "engine/Maths.h"

namespace tumbrix {
namespace {

constexpr float PRESS_SECONDS = 0.25f;
constexpr float PRESS_SCALE = 1.15f;

}  // namespace

void AnimatedPiece::startAppearing(const PosePair& pPoses, float pTimeToAppearFor) {
    mStage = Stage::APPEARING;
    mHidden = pPoses.hidden;
    setActive(true);
    startTween(pPoses.hidden, pPoses.shown, pTimeToAppearFor);
    // Puts the sprite at the hidden pose at once, instead of leaving it where it last stood.
    SetTransform(pose());
}

void AnimatedPiece::setShownPose(const Pose& pShown) {
    // While appearing, the end of the running tween moves; once the piece stands still, its pose
    // is held in mFrom.
    if (IsAppearing()) mTarget = pShown;
    if (IsFullyOnScreen()) mFrom = pShown;
}

void AnimatedPiece::StartDisappearing(float pTimeToDisappearFor) {
    mStage = Stage::DISAPPEARING;
    setActive(true);
    // The unadjusted pose is needed here, as pose() would apply the screen factor a second time.
    startTween(unadjustedPose(), mHidden, pTimeToDisappearFor);
}

void AnimatedPiece::SetToDisappearComplete() {
    LifeCycle::SetToDisappearComplete();
    setActive(false);
}

void AnimatedPiece::startTween(const Pose& pFrom, const Pose& pTarget, float pSeconds) {
    mFrom = pFrom;
    timeThroughAnimStep = engine::Timer<float>::lasting(pSeconds);
    continueTo(pTarget);
}

void AnimatedPiece::continueTo(const Pose& pTarget) {
    mTarget = pTarget;
    mIsTweening = true;
}

bool AnimatedPiece::advanceTween() {
    if (!mIsTweening || timeThroughAnimStep.advance(engine::FRAME_SECONDS)) return false;

    timeThroughAnimStep.carryOver();
    mIsTweening = false;
    // The end becomes the new start, which is what lets continueTo follow on. Rotation adds the
    // turn: 350 degrees and a turn of 20 end at 10.
    mFrom = {mTarget.position, mTarget.scale, engine::foldDegrees(mFrom.rotation + mTarget.rotation),
             mTarget.alpha};
    finishStage();
    return true;
}

Pose AnimatedPiece::unadjustedPose() const {
    // A tween without duration stays at its start until advanceTween ends it, which avoids a
    // fraction of zero.
    if (!mIsTweening || timeThroughAnimStep.total <= 0) return mFrom;
    const float done = timeThroughAnimStep.done();
    return {engine::mix(mFrom.position, mTarget.position, done),
            engine::mix(mFrom.scale, mTarget.scale, done), mFrom.rotation + done * mTarget.rotation,
            engine::mix(mFrom.alpha, mTarget.alpha, done)};
}

Pose AnimatedPiece::pose() const {
    Pose adjusted = unadjustedPose();
    adjusted.position = adjusted.position * x_y_scl_AdjustFactor;
    adjusted.scale *= x_y_scl_AdjustFactor;
    return adjusted;
}

void AnimatedPiece::SetTransform(const Pose& pPose) {
    mSprite.setPosition(pPose.position);
    mSprite.setScale(pPose.scale);
    mSprite.setRotation(pPose.rotation);
    mSprite.setAlpha(pPose.alpha);
}

void PressablePiece::notifyTouchDetected() { timeTillPressAdjustCancel = PRESS_SECONDS; }

bool PressablePiece::isWithinSquare(engine::Vec2 pPoint, engine::Vec2 pCentre, float pSide) {
    return std::abs(pPoint.x - pCentre.x) < pSide / 2 && std::abs(pPoint.y - pCentre.y) < pSide / 2;
}

void PressablePiece::advance() {
    advanceTween();
    if (IsPressAdjustmentShowing()) timeTillPressAdjustCancel -= engine::FRAME_SECONDS;
}

Pose PressablePiece::pressAdjustedPose() const {
    Pose adjusted = pose();
    // A piece of scale 2 is shown at 2.3 for about a quarter of a second.
    if (IsPressAdjustmentShowing()) adjusted.scale *= PRESS_SCALE;
    return adjusted;
}

}  // namespace tumbrix

#pragma once

#include "engine/Object.h"
#include "engine/Timer.h"
#include "shell/LifeCycle.h"

namespace tumbrix {

struct Pose {
    engine::Vec2 position;
    float scale = 0;
    /// In degrees. In the target of a tween it is a turn to make on the way, not an angle to reach.
    float rotation = 0;
    float alpha = 0;
};

/// A row of an `ON_DATA` table.
struct PosePair {
    Pose hidden;
    Pose shown;
};

/// A sprite that tweens from a hidden pose onto the screen and back: a piece of the intro, or a control.
class AnimatedPiece : public engine::SpriteObject, public LifeCycle {
public:
    explicit AnimatedPiece(const engine::Spawn& pSpawn) : SpriteObject(pSpawn) { setActive(false); }

    /// Scales the positions and sizes of all poses, to fit the screen.
    void ReceiveAdjustFactor(float pAdjust) { x_y_scl_AdjustFactor = pAdjust; }
    /// From wherever the piece is.
    void StartDisappearing(float pTimeToDisappearFor);
    void SetToDisappearComplete() override;

protected:
    void startAppearing(const PosePair& pPoses, float pTimeToAppearFor);

    /// Moves the pose that the piece is appearing to, or stands in.
    void setShownPose(const Pose& pShown);

    /// One frame of the tween, moving the life cycle on at its end. Answers whether it has just ended.
    bool advanceTween();
    /// Follows a tween that has just ended with another as long, keeping the time left over.
    void continueTo(const Pose& pTarget);

    /// Where the piece is now, on the screen.
    Pose pose() const;
    void SetTransform(const Pose& pPose);

private:
    void startTween(const Pose& pFrom, const Pose& pTarget, float pSeconds);
    Pose unadjustedPose() const;

    Pose mHidden;
    Pose mFrom;
    Pose mTarget;
    bool mIsTweening = false;
    /// Its total, `totalTimeForAnimStep`, is the time given to the last start, and a step that continues it
    /// lasts as long.
    engine::Timer<float> timeThroughAnimStep;
    float x_y_scl_AdjustFactor = 1;
};

/// A piece that can be a button. When pressed it grows for a moment, and cannot be pressed again meanwhile.
class PressablePiece : public AnimatedPiece {
public:
    using AnimatedPiece::AnimatedPiece;

    void notifyTouchDetected();
    bool IsPressAdjustmentShowing() const { return timeTillPressAdjustCancel > 0; }
    bool IsShowingPressedAdjustment() const { return IsPressAdjustmentShowing(); }
    void cancelPressAdjustment() { timeTillPressAdjustCancel = 0; }

    /// Strictly inside the piece's square. Being pressed does not enlarge it.
    bool IsPointWithinHotspot(engine::Vec2 pPoint) const {
        return isWithinSquare(pPoint, pose().position, pose().scale);
    }

protected:
    static bool isWithinSquare(engine::Vec2 pPoint, engine::Vec2 pCentre, float pSide);

    /// One frame of the tween and of the press feedback.
    void advance();
    Pose pressAdjustedPose() const;

private:
    float timeTillPressAdjustCancel = 0;
};

}  // namespace tumbrix

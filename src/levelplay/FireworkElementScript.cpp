/*
 * Flies one spark from its activation to the end of its life. `activate` stores the flight and
 * clears the clocks; `ManualUpdate` then adds up time and angles, and works out distance, size and
 * fading from the share of life that has passed.
 */
#include "levelplay/FireworkElementScript.h"

namespace tumbrix {
namespace {

using namespace spark;

struct Cycle {
    int first;
    int last;
};

// Must stay in the order of the enum and without gaps, because `cycleOf` compares only with the
// end of each range.
constexpr Cycle CYCLE_RANGES[] = {
    {STAR_YELLOW, STAR_GREEN},
    {SMALL_EXPLODE_FD_0, SMALL_EXPLODE_FD_5},
    {SMALL_EXPLODE_BK_0, SMALL_EXPLODE_BK_5},
    {WATER_0, WATER_3},
    {SOIL_0, SOIL_3},
    {GRASS_0, GRASS_3},
    {COLLAPSE_0, COLLAPSE_3},
};

// The first range that ends at or after the variant is its own: `WATER_1` is 19, beyond 5, 11 and
// 17 but within 21. The balls lie past the last range, so each is a cycle of one image.
Cycle cycleOf(int pVariant) {
    if (pVariant < 0 || pVariant >= MAX) return {0, 0};
    for (const Cycle cycle : CYCLE_RANGES) {
        if (pVariant <= cycle.last) return cycle;
    }
    return {pVariant, pVariant};
}

}  // namespace

int FireworkElementScript::getMinCycleVariantForCurVariant(int pVariant) { return cycleOf(pVariant).first; }

int FireworkElementScript::getMaxCycleVariantForCurVariant(int pVariant) { return cycleOf(pVariant).last; }

void FireworkElementScript::activate(const SparkFlight& pFlight, float pCircleAngle) {
    // A copy of its own, since `cycleImage` changes the variant in it.
    mFlight = pFlight;
    mActiveMillisCur = mCycleCurMillis = 0;
    mSpinAngle_degrees = 0;
    mCircleAngle_degrees = pCircleAngle;
    mSprite.setAlpha(0);  // Until its first update has placed it.
    setActive(true);
}

void FireworkElementScript::ManualUpdate(int pMillisPassed, engine::Vec2 pCentre, float pMasterAlpha) {
    if (!IsActive()) return;
    mActiveMillisCur += pMillisPassed;
    // Leaving here keeps the life fraction below 1, and a flight of zero length ends before it is
    // divided by.
    if (mActiveMillisCur >= mFlight.mFullLifeCycleMillis) return DeactivateAndReset();

    cycleImage(pMillisPassed);
    const float seconds = static_cast<float>(pMillisPassed) * 0.001f;
    mSpinAngle_degrees = engine::foldDegrees(mSpinAngle_degrees + mFlight.mSpinDegreesPerSec * seconds);
    mCircleAngle_degrees = engine::foldDegrees(mCircleAngle_degrees + mFlight.mCircleDegreesPerSec * seconds);

    const float life = engine::fraction(mActiveMillisCur, mFlight.mFullLifeCycleMillis);
    const engine::Vec2 direction{-engine::sineOfDegrees(mCircleAngle_degrees),
                                 engine::cosineOfDegrees(mCircleAngle_degrees)};
    showImage(mFlight.mVariant);
    mSprite.setPosition(pCentre + direction * mFlight.expansion.at(life) +
                        engine::Vec2{0, mFlight.gravity.at(life)});
    // Dividing by the picture's width makes the size a matter of map units, whatever the picture.
    // It has to follow `showImage`, which may change the picture.
    mSprite.setScale(mFlight.scale.at(life) * mFlight.mStartSizeRelativeToMapTile /
                     mSprite.picture()->size.x);
    mSprite.setRotation(mSpinAngle_degrees);
    mSprite.setAlpha((1 - life) * pMasterAlpha);
}

void FireworkElementScript::cycleImage(int pMillisPassed) {
    mCycleCurMillis += pMillisPassed;
    if (mFlight.mCycleMillisPerStep == 0 || mCycleCurMillis < mFlight.mCycleMillisPerStep) return;
    // Keeps the remainder, so the pace stays true: with steps of 50 ms and calls of 20 ms, the
    // third call reaches 60 and carries 10 over.
    mCycleCurMillis -= mFlight.mCycleMillisPerStep;
    int& variant = mFlight.mVariant;
    variant = variant < getMaxCycleVariantForCurVariant(variant) ? variant + 1
                                                                 : getMinCycleVariantForCurVariant(variant);
}

}  // namespace tumbrix

/*
 * Bends linear progress along quarters of a sine wave. A shared helper turns the value into a
 * fraction of its range, applies the curve and maps the result back into that range. The compound
 * curves hand a part of the range from 0 to 1 to the two basic ones.
 */
#include "shell/Accelerator.h"

#include "engine/Maths.h"

namespace tumbrix::Accelerator {
namespace {

using Easing = float (*)(float, float, float);

/// Applies a curve that is given from 0 to 1.
template <typename UnitCurve>
float overRange(float pValue, float pFrom, float pTo, UnitCurve pCurve) {
    // An empty range would divide by zero below.
    if (pFrom == pTo) return pValue;
    return engine::mix(pFrom, pTo, pCurve((pValue - pFrom) / (pTo - pFrom)));
}

float inHalves(float pValue, float pFrom, float pTo, Easing pFirst, Easing pSecond) {
    // Both halves give 0.5 at the middle, so they join without a jump. Accelerating first, 0.25 is
    // halfway through the first half and comes out at about 0.15.
    return overRange(pValue, pFrom, pTo,
                     [&](float t) { return t < 0.5f ? pFirst(t, 0, 0.5f) : pSecond(t, 0.5f, 1); });
}

float inLastQuarter(float pValue, float pFrom, float pTo, Easing pEasing) {
    // Comparing the fraction, not the value, makes this work for falling ranges too.
    if (pFrom == pTo || (pValue - pFrom) / (pTo - pFrom) < 0.75f) return pValue;
    return overRange(pValue, pFrom, pTo, [&](float t) { return pEasing(t, 0.75f, 1); });
}

}  // namespace

float AccelerateLinearValue(float pLinearVal, float pRangeFrom, float pRangeTo) {
    // From 270 to 360 degrees the sine climbs from -1 to 0 and starts flat; adding 1 lifts that to
    // 0 to 1.
    return overRange(pLinearVal, pRangeFrom, pRangeTo,
                     [](float t) { return engine::sineOfDegrees(t * 90 + 270) + 1; });
}

float DecelerateLinearValue(float pLinearVal, float pRangeFrom, float pRangeTo) {
    return overRange(pLinearVal, pRangeFrom, pRangeTo, [](float t) { return engine::sineOfDegrees(t * 90); });
}

float AccelDecelLinearValue(float pLinearVal, float pRangeFrom, float pRangeTo) {
    return inHalves(pLinearVal, pRangeFrom, pRangeTo, AccelerateLinearValue, DecelerateLinearValue);
}

float DecelAccelLinearValue(float pLinearVal, float pRangeFrom, float pRangeTo) {
    return inHalves(pLinearVal, pRangeFrom, pRangeTo, DecelerateLinearValue, AccelerateLinearValue);
}

float AccelLastQuarterLinearValue(float pLinearVal, float pRangeFrom, float pRangeTo) {
    return inLastQuarter(pLinearVal, pRangeFrom, pRangeTo, AccelerateLinearValue);
}

float DecelLastQuarterLinearValue(float pLinearVal, float pRangeFrom, float pRangeTo) {
    return inLastQuarter(pLinearVal, pRangeFrom, pRangeTo, DecelerateLinearValue);
}

float linearValueToCurve(float pLinearVal, float pRangeFrom, float pRangeTo, int pAccelType) {
    // The order must follow `Curve` from CURVE_ACCEL on, as the number is the index.
    constexpr Easing EASINGS[] = {AccelerateLinearValue,       DecelerateLinearValue,
                                  AccelDecelLinearValue,       DecelAccelLinearValue,
                                  AccelLastQuarterLinearValue, DecelLastQuarterLinearValue};
    if (pAccelType < CURVE_ACCEL || pAccelType > CURVE_DECEL_LASTQUARTER) return pLinearVal;
    return EASINGS[pAccelType - CURVE_ACCEL](pLinearVal, pRangeFrom, pRangeTo);
}

}  // namespace tumbrix::Accelerator

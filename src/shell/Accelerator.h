#pragma once

/// Easing curves. Each maps a value that moves evenly through a range onto a curve over the same range. A
/// value outside the range follows the sine on; an empty range leaves the value as it is.
namespace tumbrix::Accelerator {

enum Curve : int {
    CURVE_LINEAR,
    CURVE_ACCEL,
    CURVE_DECEL,
    CURVE_ACCDEC,
    CURVE_DECACC,
    CURVE_ACCEL_LASTQUARTER,
    CURVE_DECEL_LASTQUARTER,
};

float AccelerateLinearValue(float pLinearVal, float pRangeFrom = 0, float pRangeTo = 1);
float DecelerateLinearValue(float pLinearVal, float pRangeFrom = 0, float pRangeTo = 1);
float AccelDecelLinearValue(float pLinearVal, float pRangeFrom = 0, float pRangeTo = 1);
float DecelAccelLinearValue(float pLinearVal, float pRangeFrom = 0, float pRangeTo = 1);
float AccelLastQuarterLinearValue(float pLinearVal, float pRangeFrom = 0, float pRangeTo = 1);
float DecelLastQuarterLinearValue(float pLinearVal, float pRangeFrom = 0, float pRangeTo = 1);

/// Anything but a `Curve` counts as linear.
float linearValueToCurve(float pLinearVal, float pRangeFrom, float pRangeTo, int pAccelType);

}  // namespace tumbrix::Accelerator

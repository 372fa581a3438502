#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float DEGREES_TO_RADIANS = 0.017453292f;
inline constexpr float RADIANS_TO_DEGREES = 57.29578f;

// Taken in double and rounded: maths libraries disagree in the last bit of their float versions.
inline float sine(float pRadians) { return static_cast<float>(std::sin(static_cast<double>(pRadians))); }
inline float cosine(float pRadians) { return static_cast<float>(std::cos(static_cast<double>(pRadians))); }
inline float arcCosine(float pCosine) {
    return static_cast<float>(std::acos(std::clamp(static_cast<double>(pCosine), -1.0, 1.0)));
}

inline float sineOfDegrees(float pDegrees) { return sine(pDegrees * DEGREES_TO_RADIANS); }
inline float cosineOfDegrees(float pDegrees) { return cosine(pDegrees * DEGREES_TO_RADIANS); }

/// Not clamped: a fraction above 1 overshoots.
template <typename Value>
constexpr Value mix(Value pFrom, Value pTo, float pFraction) {
    return pFrom + (pTo - pFrom) * pFraction;
}

template <typename Integer>
constexpr float fraction(Integer pPart, Integer pWhole) {
    return static_cast<float>(pPart) / static_cast<float>(pWhole);
}

constexpr int floorToInt(float pValue) {
    const int truncated = static_cast<int>(pValue);
    return static_cast<float>(truncated) > pValue ? truncated - 1 : truncated;
}

/// On so coarse a grid all sums of a position and a half are exact, so sprites placed side by side share
/// their edges to the last bit and no seam can open between them.
constexpr float snappedForSeams(float pPosition) {
    constexpr float STEPS_PER_UNIT = 4096;
    return static_cast<float>(floorToInt(pPosition * STEPS_PER_UNIT + 0.5f)) / STEPS_PER_UNIT;
}

/// The remainder from 0 to `pCount` - 1, also for a negative value.
constexpr int wrapIndex(int pValue, int pCount) {
    if (pValue >= 0 && pValue < pCount) return pValue;
    const int remainder = pValue % pCount;
    return remainder < 0 ? remainder + pCount : remainder;
}

/// The same direction as an angle from -180 to 180.
constexpr float foldDegrees(float pDegrees) {
    while (pDegrees < -180) pDegrees += 360;
    while (pDegrees > 180) pDegrees -= 360;
    return pDegrees;
}

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/Vec2.h"

namespace art {

/// Seeded numbers that are the same on every machine, so that a bake is repeatable.
class Random {
public:
    explicit Random(std::uint32_t pSeed) : mState(pSeed) {}

    float between(float pLow, float pHigh);
    /// 0 to pCount - 1.
    int below(int pCount);

private:
    std::uint32_t mState;
};

/// Smooth noise in -1..1 with features about one unit apart. With a period it repeats after that many units
/// along both axes.
float noise(engine::Vec2 pPoint, std::uint32_t pSeed, int pPeriod = 0);

}  // namespace art

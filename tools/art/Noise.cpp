#include "art/Noise.h"

#include <cmath>

namespace art {
namespace {

constexpr std::uint32_t GOLDEN_STEP = 0x9E3779B9;

std::uint32_t scrambled(std::uint32_t pBits) {
    pBits = (pBits ^ pBits >> 16) * 0x85EBCA6B;
    pBits = (pBits ^ pBits >> 13) * 0xC2B2AE35;
    return pBits ^ pBits >> 16;
}

/// At least 0 and below 1.
float fraction(std::uint32_t pBits) { return static_cast<float>(scrambled(pBits) >> 8) / (1 << 24); }

float eased(float pAmount) { return pAmount * pAmount * (3 - 2 * pAmount); }

}  // namespace

float Random::between(float pLow, float pHigh) {
    return std::lerp(pLow, pHigh, fraction(mState += GOLDEN_STEP));
}

int Random::below(int pCount) { return static_cast<int>(scrambled(mState += GOLDEN_STEP) % pCount); }

float noise(engine::Vec2 pPoint, std::uint32_t pSeed, int pPeriod) {
    const auto wrapped = [pPeriod](int index) {
        return static_cast<std::uint32_t>(pPeriod > 0 ? (index % pPeriod + pPeriod) % pPeriod : index);
    };
    const auto corner = [&](int x, int y) {
        return fraction(scrambled(scrambled(pSeed + GOLDEN_STEP) + wrapped(x)) + wrapped(y)) * 2 - 1;
    };
    const int x = static_cast<int>(std::floor(pPoint.x));
    const int y = static_cast<int>(std::floor(pPoint.y));
    const float across = eased(pPoint.x - x);
    return std::lerp(std::lerp(corner(x, y), corner(x + 1, y), across),
                     std::lerp(corner(x, y + 1), corner(x + 1, y + 1), across), eased(pPoint.y - y));
}

}  // namespace art

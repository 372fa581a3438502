#pragma once

#include <cstdint>

namespace engine {

/// A seeded generator with its own range mapping: the standard distributions differ between libraries.
class Random {
public:
    explicit constexpr Random(std::uint64_t pSeed) : mState(pSeed) {}

    /// SplitMix64, upper half.
    constexpr std::uint32_t next() {
        std::uint64_t mixed = mState += 0x9E3779B97F4A7C15U;
        mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
        return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
    }

    /// Uniform from 0 up to, but not including, 1.
    constexpr float unit() { return static_cast<float>(next() >> 8U) * 0x1p-24f; }

    constexpr float between(float pLow, float pHigh) { return pLow + unit() * (pHigh - pLow); }

    /// A whole number from 0 up to, but not including, `pCount`.
    constexpr int below(int pCount) {
        return static_cast<int>((std::uint64_t{next()} * static_cast<std::uint64_t>(pCount)) >> 32U);
    }

private:
    std::uint64_t mState;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace synth {

constexpr int SAMPLE_RATE = 44100;
constexpr double TWO_PI = 2 * std::numbers::pi;
/// Nothing is synthesised above this, so nothing folds back.
constexpr double HIGHEST_PITCH = 16000;

/// One channel; full scale is 1.
using Signal = std::vector<double>;
/// Channels of equal length.
using Audio = std::vector<Signal>;

inline std::size_t samplesIn(double pSeconds) {
    return static_cast<std::size_t>(std::lround(pSeconds * SAMPLE_RATE));
}
inline double secondsIn(std::size_t pSamples) { return static_cast<double>(pSamples) / SAMPLE_RATE; }
inline double fromDecibels(double pDecibels) { return std::pow(10, pDecibels / 20); }
inline double toDecibels(double pLevel) { return 20 * std::log10(pLevel); }

/// Rises from 0 to 1 with no corner at either end.
inline double ramp(double pShare) {
    const double share = std::clamp(pShare, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

/// Lengthens `pTarget` as needed.
inline void mixInto(Signal& pTarget, const Signal& pSource, std::size_t pOffset, double pLevel) {
    pTarget.resize(std::max(pTarget.size(), pOffset + pSource.size()));
    for (std::size_t i = 0; i < pSource.size(); ++i) pTarget[pOffset + i] += pSource[i] * pLevel;
}

}  // namespace synth

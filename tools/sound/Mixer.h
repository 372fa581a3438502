#pragma once

#include "sound/Score.h"
#include "sound/Signal.h"

namespace synth {

/// No clip peaks above this many decibels, which leaves room for others beside it.
constexpr double PEAK_CEILING = -5;

/// The finished clip, the same on every run. Throws std::runtime_error if it is silent, or if at the
/// loudness it asks for it would pass the ceiling.
Audio mixClip(const Clip& pClip);

}  // namespace synth

#pragma once

#include <cstdint>

namespace engine {

/// Game time in whole milliseconds.
using Millis = std::int64_t;

/// A frame always takes this much game time, however long it took to run.
inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr float FRAME_SECONDS = 1.0f / FRAMES_PER_SECOND;
/// Cut to a whole number, so clocks that count milliseconds run 4 % slow.
inline constexpr int FRAME_MILLIS = 1000 / FRAMES_PER_SECOND;

}  // namespace engine

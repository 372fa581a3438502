#pragma once

namespace engine {

/// How far a timed step has got: a fade, a glide, a tween. Each frame adds its time and only then compares
/// with the total, so the frame that reaches the total is the last of the step. `Time` is float seconds or
/// whole milliseconds.
template <typename Time>
struct Timer {
    Time elapsed{};
    Time total{};

    static constexpr Timer lasting(Time pTotal) { return {Time{}, pTotal}; }

    /// Adds a frame's time, and answers whether the step is still running.
    constexpr bool advance(Time pStep) { return (elapsed += pStep) < total; }
    /// Not clamped: past the end it exceeds 1.
    constexpr float done() const { return static_cast<float>(elapsed) / static_cast<float>(total); }
    /// Starts a step as long again with the time that ran past the end of this one.
    constexpr void carryOver() { elapsed -= total; }
};

}  // namespace engine

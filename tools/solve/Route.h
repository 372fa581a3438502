#pragma once

#include <string>
#include <vector>

#include "solve/Simulator.h"

namespace solve {

struct Hold {
    /// Of `FINGER_XS`.
    int position = CENTRE;
    int frames = 0;

    friend bool operator==(Hold, Hold) = default;
};

/// What the slider does from the ball's first frame on.
using Route = std::vector<Hold>;

int framesOf(const Route& pRoute);

/// The start, and the moment after each frame.
std::vector<Moment> momentsAlong(const Route& pRoute, Simulator& pSimulator);

}  // namespace solve

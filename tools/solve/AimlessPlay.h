#pragma once

#include <span>

#include "solve/Simulator.h"

namespace solve {

/// How a play ends if the slider never moves.
Moment holdStill(Simulator& pSimulator, float pRate);
/// Whether the slider held at the centre or at either end reaches the exit.
bool winsByHoldingStill(Simulator& pSimulator);

/// Plays at random and without the water, again and again from one of `pStarts`. Answers the last moment
/// before each time that the ball got inside the ground or left the map at the top or bottom.
std::vector<Moment> findLeaks(Simulator& pSimulator, std::span<const Moment> pStarts, int pFrames,
                              std::uint64_t pSeed);

}  // namespace solve

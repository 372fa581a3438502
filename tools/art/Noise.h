#pragma once

#include <cstdint>

#include "engine/Random.h"
#include "engine/Vec2.h"

namespace art {

/// The game's own generator, whose numbers are the same on every machine, so that a bake is repeatable.
using engine::Random;

/// Smooth noise in -1..1 with features about one unit apart. With a period it repeats after that many units
/// along both axes.
float noise(engine::Vec2 pPoint, std::uint32_t pSeed, int pPeriod = 0);

}  // namespace art

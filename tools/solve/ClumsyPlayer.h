#pragma once

#include "solve/Guide.h"

namespace solve {

/// Plays for the exit alone, as a measure of how hard a level is, and answers how the play ended.
///
/// The player looks four times a second, foresees the next bounce and picks the slider position that does
/// best over a spread of errors. The move then lands up to 150 ms late and up to 15 % of full spin off, by
/// chances that the player does not know.
Moment playClumsily(Simulator& pSimulator, const Guide& pGuide, std::uint64_t pSeed);

}  // namespace solve

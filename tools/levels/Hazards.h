#pragma once

#include <string_view>

#include "levels/Draft.h"

namespace levels {

inline constexpr std::string_view HAZARD_GLYPHS = "^v{}NSWE%o~+-|";

/// Places everything that moves, and gives each cell of it an animator.
void placeHazards(Draft& pDraft);

}  // namespace levels

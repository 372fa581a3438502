#pragma once

#include <string_view>

#include "levels/Draft.h"

namespace levels {

inline constexpr std::string_view PLANT_GLYPHS = "Yyw";

/// Grows trees and bushes from the cells that mark their feet, then tufts on the grass that is left.
/// Everything else must be in place.
void plantScenery(Draft& pDraft);

}  // namespace levels

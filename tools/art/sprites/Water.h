#pragma once

#include "art/Sheet.h"

namespace art {

/// The four strips of the rising water, near white because the game tints them.
void addWater(Sheet& pSheet);

}  // namespace art

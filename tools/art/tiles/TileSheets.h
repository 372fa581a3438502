#pragma once

#include "art/Sheet.h"

namespace art {

// A picture in these sheets is named by its tile reference.

/// The ground and the plants of each theme.
void paintMeadow(Sheet& pSheet);
void paintCanyon(Sheet& pSheet);
void paintTwilight(Sheet& pSheet);

/// Everything that moves, hurts or is collected. All themes share it.
void paintHazards(Sheet& pSheet);

}  // namespace art

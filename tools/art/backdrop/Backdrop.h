#pragma once

#include "art/Sheet.h"

namespace art {

/// Level n is played in front of sky n - 1.
void paintSky(Sheet& pSheet, int pIndex);
/// The same landscape as part of another picture, 10 x 14 units large.
void paintLandscape(Painter& pPainter, int pIndex);
/// The drifting clouds, and the mask beside the playfield.
void paintClouds(Sheet& pSheet);
/// A poster of the game, shown between levels.
void paintCard(Sheet& pSheet, int pIndex);

}  // namespace art

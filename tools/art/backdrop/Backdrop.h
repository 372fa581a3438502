#pragma once

#include "art/Sheet.h"
#include "art/backdrop/Vista.h"

namespace art {

/// Level n is played in front of sky n - 1.
void paintSky(Sheet& pSheet, int pIndex);
/// The same landscape as part of another picture, 14 units high and 10 or more wide.
void paintLandscape(Painter& pPainter, int pIndex, float pWidth = Vista::SIZE.x);
/// The drifting clouds, and the mask beside the playfield.
void paintClouds(Sheet& pSheet);
/// A poster of the game, shown between levels.
void paintCard(Sheet& pSheet, int pIndex);

}  // namespace art

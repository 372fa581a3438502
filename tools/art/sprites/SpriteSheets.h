#pragma once

#include "art/Sheet.h"

namespace art {

/// The size of most pictures, in map units.
constexpr Vec2 UNIT{1, 1};

/// The balls, their explosion, the sparks, the water and the controls of a level.
void paintPlaySheet(Sheet& pSheet);

/// The title, the level strip and the option buttons.
void paintIntroSheet(Sheet& pSheet);

void paintDialogsSheet(Sheet& pSheet);

/// The game's name, in a picture of 2.3 x 0.6.
void paintTitleWord(Painter& pPainter);

/// The window's icon, in a 1 x 1 picture.
void paintIcon(Painter& pPainter);

}  // namespace art

#pragma once

// Plain temporary pictures, so that the game runs before its art is painted.

#include <string>

#include <fmt/format.h>

#include "art/Sheet.h"

namespace art {

inline void addBox(Sheet& pSheet, const std::string& pName, PixelSize pPixels, Vec2 pSize, Colour pColour,
                   float pRadius = 0) {
    pSheet.add(pName, pPixels, pSize,
               [&](Painter& painter) { painter.fill(Path::box(-pSize / 2, pSize / 2, pRadius), pColour); });
}

inline void standInCard(Sheet& pSheet, int pIndex) {
    addBox(pSheet, "card", {60, 80}, {6, 8}, mix(TEAL, PINK, pIndex / 2.f));
}

}  // namespace art

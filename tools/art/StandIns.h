#pragma once

// Plain temporary pictures, so that the game runs before its art is painted.

#include <string>

#include <fmt/format.h>

#include "art/Sheet.h"
#include "ball/MapTileCollideScript.h"

namespace art {

inline void addBox(Sheet& pSheet, const std::string& pName, PixelSize pPixels, Vec2 pSize, Colour pColour,
                   float pRadius = 0) {
    pSheet.add(pName, pPixels, pSize,
               [&](Painter& painter) { painter.fill(Path::box(-pSize / 2, pSize / 2, pRadius), pColour); });
}

inline void addTiles(Sheet& pSheet, int pFirst, int pLast) {
    using namespace tumbrix;
    static const MapTileCollideScript SHAPES;
    for (int ref = pFirst; ref <= pLast; ++ref) {
        pSheet.add(std::to_string(ref), {32, 32}, {1, 1}, [&](Painter& painter) {
            painter.scale({1, -1});
            painter.flood((ref < tile::BUSH_0_1PART_LF ? EARTH : BLUE).withAlpha(0.35f));
            for (const CollisionEdge& edge : SHAPES.edgesOf(ref)) {
                const Colour colour = edge.type == COLLISON_GRASS                ? DEEP_LEAF
                                      : edge.type == COLLISON_SOIL               ? DEEP_EARTH
                                      : CollisionTypeScript::isDeadly(edge.type) ? CORAL
                                                                                 : SUN;
                painter.stroke(Path::polyline({edge.start, edge.end}), colour, 0.14f);
            }
        });
    }
}

inline void standInGround(Sheet& pSheet) {
    addTiles(pSheet, 1, 145);
    addTiles(pSheet, 217, 240);
    addTiles(pSheet, 364, 369);
}

inline void standInHazards(Sheet& pSheet) {
    addTiles(pSheet, 146, 215);
    addTiles(pSheet, 241, 363);
}

inline void standInCard(Sheet& pSheet, int pIndex) {
    addBox(pSheet, "card", {60, 80}, {6, 8}, mix(TEAL, PINK, pIndex / 2.f));
}

}  // namespace art

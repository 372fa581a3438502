#pragma once

// Plain temporary pictures, so that the game runs before its art is painted.

#include <string>

#include <fmt/format.h>

#include "art/Sheet.h"
#include "ball/MapTileCollideScript.h"

namespace art {

inline void addDiscs(Sheet& pSheet, std::initializer_list<const char*> pNames, Colour pColour,
                     int pCount = 0) {
    const Bitmap disc = pSheet.paint({64, 64}, {1, 1}, [&](Painter& painter) {
        painter.fillOutlined(Path::circle({}, 0.39f), pColour);
        painter.stroke(Path::polyline({{0, 0}, {0, -0.39f}}), INK, OUTLINE);
    });
    for (const char* name : pNames) {
        if (pCount == 0) pSheet.add(name, disc, {1, 1});
        for (int i = 0; i < pCount; ++i) pSheet.add(fmt::format("{}{}", name, i), disc, {1, 1});
    }
}

inline void addBox(Sheet& pSheet, const std::string& pName, PixelSize pPixels, Vec2 pSize, Colour pColour,
                   float pRadius = 0) {
    pSheet.add(pName, pPixels, pSize,
               [&](Painter& painter) { painter.fill(Path::box(-pSize / 2, pSize / 2, pRadius), pColour); });
}

inline void standInPlay(Sheet& pSheet) {
    addDiscs(pSheet, {"volleyball", "football", "beachBall", "tennisBall", "basketball", "bowlingBall"},
             WHITE);
    addDiscs(pSheet, {"explode"}, ORANGE, 8);
    addDiscs(pSheet, {"sparkBlast", "sparkBlastBack"}, ORANGE, 6);
    addDiscs(pSheet, {"sparkWater", "sparkSoil", "sparkGrass", "sparkRubble"}, EARTH, 4);
    addDiscs(pSheet,
             {"sparkStarYellow", "sparkStarOrange", "sparkStarRed", "sparkStarPurple", "sparkStarBlue",
              "sparkStarGreen"},
             SUN);
    addDiscs(pSheet, {"quit", "locator", "locatorLit", "waiting"}, CORAL);
    addBox(pSheet, "sliderHalf", {64, 24}, {4, 1.5f}, WHITE.withAlpha(0.3f));
    for (int i = 0; i < 4; ++i) addBox(pSheet, fmt::format("water{}", i), {80, 8}, {10, 1}, WHITE);
    pSheet.add("portal", {64, 64}, {1, 1},
               [](Painter& painter) { painter.stroke(Path::circle({}, 0.42f), VIOLET, 0.1f); });
}

inline void standInIntro(Sheet& pSheet) {
    addBox(pSheet, "titleWord", {92, 24}, {2.3f, 0.6f}, SUN, 0.2f);
    addDiscs(pSheet, {"titleB", "titleA", "titleL1", "titleL2", "titleEmblem"}, ORANGE);
    for (const char* name : {"frameLeft", "frameCentre", "frameRight"})
        addBox(pSheet, name, {8, 8}, {1, 1}, CREAM);
    addDiscs(pSheet, {"previous", "next", "lock", "open"}, BLUE);
    addDiscs(pSheet, {"stars", "selectedStars"}, SUN, 4);
    addDiscs(pSheet, {"number"}, WHITE, 16);
    addDiscs(pSheet, {"quit", "instructions", "play", "playLocked", "rate", "privacy", "language"}, LEAF);
}

inline void standInDialogs(Sheet& pSheet) {
    addBox(pSheet, "panel", {384, 384}, {3.84f, 3.84f}, CREAM, 0.6f);
    addBox(pSheet, "buttonGreen", {256, 160}, {2.56f, 1.6f}, DEEP_LEAF, 0.5f);
    addBox(pSheet, "buttonBlue", {256, 160}, {2.56f, 1.6f}, BLUE, 0.5f);
    addBox(pSheet, "buttonCoral", {256, 160}, {2.56f, 1.6f}, CORAL, 0.5f);
    addBox(pSheet, "bubble", {192, 192}, {1.92f, 1.92f}, INK.withAlpha(0.7f), 0.5f);
    addBox(pSheet, "spinLesson", {84, 28}, {8.4f, 2.8f}, STEEL, 0.3f);
    for (const char* code : {"UK", "US", "FR", "DE", "ES", "IT", "PT", "BR", "ZH", "RU", "JP", "AR"}) {
        addBox(pSheet, fmt::format("flag{}", code), {48, 32}, {1.5f, 1}, BLUE, 0.1f);
    }
    addDiscs(pSheet,
             {"letterG", "letterA", "letterM", "letterE", "letterO", "letterV", "letterR", "starCollected"},
             SUN);
    addDiscs(pSheet, {"starMissed", "home", "close"}, STEEL);
    addDiscs(pSheet, {"ring"}, PINK, 6);
    addDiscs(pSheet, {"next", "replay"}, WHITE, 5);
}

inline void standInIcon(Painter& pPainter) { pPainter.fillOutlined(Path::circle({}, 0.45f), SUN); }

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

inline void standInClouds(Sheet& pSheet) {
    for (int i = 1; i <= 4; ++i)
        addBox(pSheet, fmt::format("base{}", i), {128, 64}, {5.12f, 2.56f}, WHITE.withAlpha(0.3f), 1.2f);
    for (int i = 1; i <= 8; ++i)
        addBox(pSheet, fmt::format("top{}", i), {64, 32}, {2.56f, 1.28f}, WHITE.withAlpha(0.6f), 0.6f);
    addBox(pSheet, "edgeMask", {8, 8}, {1, 1}, INK);
}

inline void standInSky(Sheet& pSheet, int pIndex) {
    pSheet.add("sky", {16, 64}, {1, 1}, [&](Painter& painter) {
        painter.flood(Brush::vertical(-0.5f, 0.5f, mix(BLUE, VIOLET, pIndex / 14.f), CREAM));
    });
}

inline void standInCard(Sheet& pSheet, int pIndex) {
    addBox(pSheet, "card", {60, 80}, {6, 8}, mix(TEAL, PINK, pIndex / 2.f));
}

}  // namespace art

#pragma once

#include "art/backdrop/Vista.h"

namespace art {

/// A rolling skyline right across the vista.
struct Ridge {
    float level;
    float swell;
    /// Where one of its summits lies.
    float crest;
    float wavelength = 9;

    Vec2 at(float pX) const;
    /// Everything below it, from side to side.
    Path land(float pLeft = Vista::LEFT, float pRight = Vista::RIGHT, float pBottom = Vista::BOTTOM) const;
};

struct Hill {
    enum Cover { BARE, FIELDS, COPSES, PINES };

    Ridge ridge;
    Colour colour;
    float haze;
    Cover cover = BARE;
    /// Trees take this colour, and every other field.
    Colour growth = DEEP_LEAF;
};

struct Range {
    float foot;
    Colour rock;
    float haze;
    /// The share of each peak that is white.
    float snow = 0;
};

void paintHill(Vista& pVista, const Hill& pHill);
/// The summits are listed from back to front.
void paintMountains(Vista& pVista, const Range& pRange, const std::vector<Vec2>& pSummits);
/// From the shore down. pShine is where the sun or moon stands over it.
void paintWater(Vista& pVista, float pShore, Colour pColour, float pShine);
/// A pillar of banded sandstone, with its reflection.
void paintSeaStack(Vista& pVista, Vec2 pFoot, Vec2 pSize, float pHaze);
/// A fan of crystals.
void paintSpires(Vista& pVista, Vec2 pFoot, float pHeight, Colour pColour, float pHaze);
void paintFireflies(Vista& pVista, float pTop, Colour pColour);

}  // namespace art

#pragma once

#include <cmath>

#include "art/Colour.h"

namespace art {

constexpr Colour INK = rgb(0x3B2440);
constexpr Colour CREAM = rgb(0xFFF4DC);
constexpr Colour SUN = rgb(0xFFD23F);
constexpr Colour ORANGE = rgb(0xFF9130);
constexpr Colour CORAL = rgb(0xF4524D);
constexpr Colour PINK = rgb(0xFF7BAC);
constexpr Colour VIOLET = rgb(0x9161E0);
constexpr Colour BLUE = rgb(0x3D9BF0);
constexpr Colour TEAL = rgb(0x22C3B0);
constexpr Colour LEAF = rgb(0x6CCB3C);
constexpr Colour DEEP_LEAF = rgb(0x2F9447);
constexpr Colour EARTH = rgb(0xB9773F);
constexpr Colour DEEP_EARTH = rgb(0x7A4530);
constexpr Colour STEEL = rgb(0xB8C4D6);
constexpr Colour WHITE = rgb(0xFFFFFF);

/// The width of the ink line round everything in the foreground, in map units.
constexpr float OUTLINE = 0.035f;

/// Light is warm and shadow leans towards the ink, so that neither turns a colour grey.
constexpr Colour lit(Colour pColour, float pAmount) {
    return mix(pColour, rgb(0xFFFDF0, pColour.a), pAmount);
}
constexpr Colour shaded(Colour pColour, float pAmount) {
    return mix(pColour, INK.withAlpha(pColour.a), pAmount);
}
/// The shadow tone of a bright colour: richer, where shaded() would turn it muddy.
inline Colour deepened(Colour pColour, float pAmount) {
    const auto channel = [pAmount](float value, float dimming) {
        return std::pow(value, 1 + pAmount) * (1 - dimming * pAmount);
    };
    return {channel(pColour.r, 0.1f), channel(pColour.g, 0.26f), channel(pColour.b, 0.12f), pColour.a};
}

}  // namespace art

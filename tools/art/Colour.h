/*
 * A colour of four float channels, with constexpr helpers so that whole palettes can be built at
 * compile time.
 */
#pragma once

#include <cstdint>

namespace art {

/// sRGB with straight alpha, each channel 0..1.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Colour withAlpha(float pAlpha) const { return {r, g, b, pAlpha}; }
};

/// From 0xRRGGBB.
constexpr Colour rgb(std::uint32_t pHex, float pAlpha = 1) {
    return {(pHex >> 16 & 0xFF) / 255.f, (pHex >> 8 & 0xFF) / 255.f, (pHex & 0xFF) / 255.f, pAlpha};
}

// An amount of 0 gives pFrom and 1 gives pTo. Alpha is mixed too, and amounts outside 0..1 are not
// clamped.
constexpr Colour mix(Colour pFrom, Colour pTo, float pAmount) {
    const auto channel = [pAmount](float from, float to) { return from + (to - from) * pAmount; };
    return {channel(pFrom.r, pTo.r), channel(pFrom.g, pTo.g), channel(pFrom.b, pTo.b),
            channel(pFrom.a, pTo.a)};
}

}  // namespace art

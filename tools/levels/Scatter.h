#pragma once

#include <cstdint>

namespace levels {

/// Well-mixed bits for a point of a grid, the same on every machine: choices scattered over a map, or the
/// corners of a picture's noise. Another seed gives another scattering.
constexpr std::uint32_t scatter(int pX, int pY, std::uint32_t pSeed = 0) {
    std::uint32_t bits = static_cast<std::uint32_t>(pX) * 0x9E3779B1U +
                         static_cast<std::uint32_t>(pY) * 0x85EBCA77U + pSeed * 0xC2B2AE3DU;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39U;
    return bits ^ (bits >> 15);
}

}  // namespace levels

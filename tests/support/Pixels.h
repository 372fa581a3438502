#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/desktop/Image.h"

namespace support {

using Rgb = std::array<int, 3>;

inline Rgb rgbAt(const engine::Image& pImage, int pX, int pY) {
    const std::uint8_t* pixel = pImage.at(pX, pY);
    return {pixel[0], pixel[1], pixel[2]};
}

/// In the channel where it is greatest.
inline int difference(Rgb pA, Rgb pB) {
    return std::max({std::abs(pA[0] - pB[0]), std::abs(pA[1] - pB[1]), std::abs(pA[2] - pB[2])});
}

/// The share of an image's pixels, from 0 to 1, for which `pHolds(x, y)`.
template <typename Condition>
double shareWhere(const engine::Image& pImage, Condition pHolds) {
    double count = 0;
    for (int y = 0; y < pImage.size.height; ++y) {
        for (int x = 0; x < pImage.size.width; ++x) count += pHolds(x, y) ? 1 : 0;
    }
    return count / (pImage.size.width * pImage.size.height);
}

}  // namespace support

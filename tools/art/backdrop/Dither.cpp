#include "art/backdrop/Dither.h"

#include <algorithm>
#include <cstdlib>

namespace art {
namespace {

/// A neighbour that differs by more than this is across an edge, not across a band.
constexpr int BAND_STEP = 2;

/// Sampled in opposite pairs, so that an even slope keeps its value.
constexpr int NEIGHBOURS[][2] = {{1, 2}, {-4, 3}, {7, 1}, {2, 6}, {-3, 9}, {11, -5}};

/// An ordered pattern, because noise would make the file slow to load.
constexpr int THRESHOLDS[2][2] = {{1, 5}, {7, 3}};
constexpr int THRESHOLD_SCALE = 8;

std::uint8_t smoothed(const Bitmap& pPicture, int pX, int pY, std::uint8_t Pixel::*pChannel) {
    const auto valueAt = [&](int x, int y) -> int {
        return pPicture.at(std::clamp(x, 0, pPicture.width() - 1), std::clamp(y, 0, pPicture.height() - 1)).*
               pChannel;
    };
    const int own = valueAt(pX, pY);
    int sum = own;
    int count = 1;
    for (const auto& [across, down] : NEIGHBOURS) {
        const int before = valueAt(pX - across, pY - down);
        const int after = valueAt(pX + across, pY + down);
        if (std::abs(before - own) > BAND_STEP || std::abs(after - own) > BAND_STEP) continue;
        sum += before + after;
        count += 2;
    }
    return static_cast<std::uint8_t>((sum * THRESHOLD_SCALE / count + THRESHOLDS[pY % 2][pX % 2]) /
                                     THRESHOLD_SCALE);
}

}  // namespace

Bitmap withoutBands(const Bitmap& pPicture) {
    Bitmap result = pPicture;
    for (int y = 0; y < pPicture.height(); ++y) {
        for (int x = 0; x < pPicture.width(); ++x) {
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                result.at(x, y).*channel = smoothed(pPicture, x, y, channel);
            }
        }
    }
    return result;
}

}  // namespace art

/*
 * Packs rectangles by trying many sheet widths and keeping the result with the smallest area. For
 * each width, packWithin places the sizes from tallest to shortest, asks highestPlace where each
 * one goes and lowers the skyline beneath it. Places are stored under the original index, so
 * sorting does not change the order the caller sees.
 */
#include "art/Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace art {
namespace {

constexpr int WIDTH_STEP = 8;

/// How far down each column of pixels is taken.
using Skyline = std::vector<int>;

/// The highest place, and of those the leftmost, that starts at a step of the skyline.
PixelRect highestPlace(const Skyline& pSkyline, PixelSize pSize) {
    std::optional<PixelRect> best;
    for (int x = 0; x + pSize.width <= std::ssize(pSkyline); ++x) {
        if (x > 0 && pSkyline[x] == pSkyline[x - 1]) continue;
        // The rectangle has to clear the deepest column it spans: over columns taken down to 0, 0
        // and 5, a width of 3 lands at 5.
        const int y = *std::max_element(pSkyline.begin() + x, pSkyline.begin() + x + pSize.width);
        if (!best || y < best->y) best = {x, y, pSize.width, pSize.height};
    }
    // There is a place as long as the size is no wider than the skyline, which pack ensures by
    // stopping at the widest size.
    return best.value();
}

Packing packWithin(int pWidth, const std::vector<PixelSize>& pSizes, const std::vector<int>& pOrder) {
    Packing packing{{}, std::vector<PixelRect>(pSizes.size())};
    Skyline skyline(pWidth);
    for (const int index : pOrder) {
        const PixelRect place = packing.places[index] = highestPlace(skyline, pSizes[index]);
        // Space left between the old skyline and the top of this place counts as taken from now
        // on.
        std::fill_n(skyline.begin() + place.x, place.width, place.y + place.height);
        packing.size = {std::max(packing.size.width, place.x + place.width),
                        std::max(packing.size.height, place.y + place.height)};
    }
    return packing;
}

int area(const Packing& pPacking) { return pPacking.size.width * pPacking.size.height; }

}  // namespace

Packing pack(const std::vector<PixelSize>& pSizes) {
    std::vector<int> tallestFirst(pSizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Equal heights keep their given order, so the same input gives the same packing on every
    // machine.
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](int i) { return pSizes[i].height; });

    int widest = 1;
    for (const PixelSize size : pSizes) widest = std::max(widest, size.width);

    std::optional<Packing> best;
    for (int width = MAX_SHEET_PIXELS; width >= widest; width -= WIDTH_STEP) {
        Packing packing = packWithin(width, pSizes, tallestFirst);
        // Narrower sheets are not tried after the first that is too tall. If that is the widest
        // one, or a size is wider than the limit, best stays empty and pack throws.
        if (packing.size.height > MAX_SHEET_PIXELS) break;
        if (!best || area(packing) < area(*best)) best = std::move(packing);
    }
    if (!best)
        throw std::runtime_error(
            fmt::format("The pictures do not fit in {0} x {0} pixels", MAX_SHEET_PIXELS));
    return *best;
}

}  // namespace art

#pragma once

#include <vector>

#include "art/Bitmap.h"

namespace art {

constexpr int MAX_SHEET_PIXELS = 2048;

struct Packing {
    PixelSize size;
    /// In the order of the sizes that were packed.
    std::vector<PixelRect> places;
};

/// Lays the sizes out without overlap in as small an area as it can find. Throws if no sheet can hold them.
Packing pack(const std::vector<PixelSize>& pSizes);

}  // namespace art

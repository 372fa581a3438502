#pragma once

#include <string>
#include <vector>

#include "levels/GroundTiler.h"

namespace levels {

/// The rows are written as they are seen, the top one first.
inline GroundGrid gridOf(const std::vector<std::string>& pRows) {
    GroundGrid grid;
    for (auto row = pRows.rbegin(); row != pRows.rend(); ++row) {
        grid.emplace_back();
        for (const char glyph : *row) grid.back().push_back(groundOf(glyph).value());
    }
    return grid;
}

}  // namespace levels

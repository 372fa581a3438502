/*
 * Adds textured quads to a draw list: one for a plain picture, nine for a sliced one, and a
 * stretched white pixel for a filled screen.
 */
#include "engine/ui/Drawing.h"

#include <algorithm>

namespace engine {
namespace {

/// The four lines that cut a rectangle in nine, two to a point.
std::array<Vec2, 4> cutsOf(Vec2 pFrom, Vec2 pTo, Vec2 pCorner) {
    return {pFrom, pFrom + pCorner, pTo - pCorner, pTo};
}

}  // namespace

void drawPicture(DrawList& pList, const Picture& pPicture, Rect pArea, Colour pTint, float pDegrees) {
    pList.add(*pPicture.texture, {cornersOf(pArea.centre(), pArea.size(), pDegrees), pPicture.region, pTint});
}

void drawSliced(DrawList& pList, const Picture& pPicture, Rect pArea, Slicing pSlicing, Colour pTint) {
    // Half a side is the limit, so that opposite corners never overlap: 20 in an area 30 high
    // becomes 15.
    const float corner = std::min({pSlicing.corner, pArea.size().x / 2, pArea.size().y / 2});
    // From the picture's units to the texture's: a region 200 wide for a size of 100 turns 10 into
    // 20.
    const float cut = pSlicing.cut * pPicture.region.size().x / pPicture.size.x;
    // Rows run downwards. On the screen that means from the larger y to the smaller, hence the
    // swapped ends and the negative corner.
    const auto to = cutsOf({pArea.min.x, pArea.max.y}, {pArea.max.x, pArea.min.y}, {corner, -corner});
    const auto from = cutsOf(pPicture.region.min, pPicture.region.max, {cut, cut});

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto at = [&](const auto& cuts, int right, int down) {
                return Vec2{cuts[column + right].x, cuts[row + down].y};
            };
            const Corners corners{at(to, 0, 0), at(to, 1, 0), at(to, 1, 1), at(to, 0, 1)};
            pList.add(*pPicture.texture, {corners, {at(from, 0, 0), at(from, 1, 1)}, pTint});
        }
    }
}

void fillScreen(DrawList& pList, Colour pColour) {
    // White leaves the tint unchanged, and being static the texture outlives the call.
    static const Texture WHITE{.size = {1, 1}, .file = {}, .pixels = {255, 255, 255, 255}};
    drawPicture(pList, {&WHITE, {{}, {1, 1}}, {1, 1}}, {{}, pList.screen().asVec2()}, pColour);
}

}  // namespace engine

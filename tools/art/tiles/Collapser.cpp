// A block of pale brickwork. It is solid out to its sides until it is gone, so it only cracks and chips.

#include <span>

#include "art/tiles/Hazards.h"
#include "art/tiles/Stones.h"
#include "art/tiles/Tile.h"

namespace art {
namespace {

using namespace tumbrix::tile;

constexpr Colour BRICK = rgb(0xE4D5C3);
constexpr Colour MORTAR = rgb(0x9A8088);

struct Damage {
    int stage;  ///< The first in which it shows.
    // SVG path data in tile units, with 0 at the tile's centre.
    std::string_view path;
};

// Each later stage sets out from points on cracks already there, so that they grow on: stage 1
// starts at 0.13 -0.27, where the first crack of stage 0 ends.
constexpr Damage CRACKS[] = {
    {0, "M 0.12 -0.5 L 0.05 -0.36 L 0.13 -0.27"},
    {0, "M -0.5 0.06 L -0.37 0.02 L -0.3 0.09"},
    {1, "M 0.13 -0.27 L 0 -0.12 L 0.06 0.02 M 0 -0.12 L -0.13 -0.15"},
    {2, "M -0.3 0.09 L -0.14 0.04 L -0.06 0.12 L 0.06 0.02 L 0.22 0.08"},
    {3, "M 0.22 0.08 L 0.33 -0.04 L 0.5 0 M -0.06 0.12 L -0.13 0.28 L -0.05 0.37 L -0.1 0.5"},
    {4,
     "M -0.13 -0.15 L -0.24 -0.3 L -0.21 -0.38 L -0.3 -0.5 M 0.22 0.08 L 0.24 0.26 L 0.36 0.33 L 0.38 0.5"},
    {5,
     "M -0.24 -0.3 L -0.38 -0.22 L -0.5 -0.26 M 0.13 -0.27 L 0.3 -0.24 L 0.5 -0.34 M -0.13 0.28 L -0.32 0.3 "
     "L -0.5 0.4"},
};

// Closed shapes, as they are cut out of the block. Those at the sides run out to 0.52, past the
// tile's edge, so that no sliver is left there.
constexpr Damage CHIPS[] = {
    {2, "M 0.02 -0.52 L 0.09 -0.41 L 0.22 -0.52 Z"},
    {3, "M -0.52 -0.04 L -0.39 0.03 L -0.52 0.15 Z M -0.2 0.52 L -0.07 0.39 L 0.03 0.52 Z"},
    {4, "M 0.52 -0.1 L 0.38 -0.03 L 0.52 0.1 Z M 0.01 -0.08 L 0.12 0.04 L -0.05 0.11 L -0.1 0.04 Z"},
    {5,
     "M 0.26 0.29 L 0.52 0.3 L 0.52 0.52 L 0.33 0.52 Z M -0.52 -0.52 L -0.25 -0.52 L -0.36 -0.38 L -0.52 "
     "-0.36 Z"},
};

// Damage adds up: stage 3 gets the entries of stages 0 to 3. Chips come back empty before stage 2.
Path damageAt(std::span<const Damage> pDamage, int pStage) {
    Path all;
    for (const auto& [stage, path] : pDamage) {
        if (stage <= pStage) all.add(Path::parse(path));
    }
    return all;
}

void paintBricks(Painter& pPainter, Colour pColour) {
    constexpr float JOINT = 0.014f;
    const std::vector<float> courses[] = {
        {-0.47f, 0.1f, 0.47f}, {-0.47f, -0.2f, 0.26f, 0.47f}, {-0.47f, 0, 0.47f}};
    constexpr float HEIGHT = 0.94f / std::size(courses);
    // The same seed on each call, so that the bricks keep their shades relative to each other from
    // stage to stage.
    Random random(5);
    float top = -0.47f;
    for (const std::vector<float>& joints : courses) {
        for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
            const Path brick = Path::box({joints[i] + JOINT, top + JOINT},
                                         {joints[i + 1] - JOINT, top + HEIGHT - JOINT}, 0.05f);
            // Lower courses are darker: the top one takes 0 to 0.2 of the mortar's colour, the
            // bottom one, at 0.157, about 0.125 more.
            paintStone(pPainter, brick, mix(pColour, MORTAR, random.between(0, 0.2f) + (top + 0.47f) * 0.2f));
        }
        top += HEIGHT;
    }
}

void paintCollapser(Painter& pPainter, int pStage) {
    const float wear = static_cast<float>(pStage) / (COLLAPSER_STAGE_5 - COLLAPSER_STAGE_0);
    const Vec2 corner{0.5f - OUTLINE, 0.5f - OUTLINE};
    const Path cracks = damageAt(CRACKS, pStage);
    const Path chips = damageAt(CHIPS, pStage);
    const float crackWidth = 0.02f + 0.035f * wear;

    const Path block = Path::box(-corner, corner, 0.06f);
    pPainter.fillOutlined(block, MORTAR);
    {
        const Painter::Scope scope(pPainter);
        pPainter.clip(block);
        paintBricks(pPainter, mix(BRICK, rgb(0xE8A890), wear * 0.7f));
        pPainter.stroke(cracks.moved({0.012f, 0.014f}), CREAM.withAlpha(0.7f), crackWidth);
        pPainter.stroke(cracks, INK, crackWidth);
        // The stroke straddles the chip's edge. Its inner half is cut away below, which leaves a
        // line one OUTLINE wide round the hole.
        pPainter.stroke(chips, INK, 2 * OUTLINE);
    }
    // From here on painting erases, so this comes last. The scope has ended and lifted the clip,
    // so the chips can also cut the ink beyond the block's edge.
    pPainter.blend(CAIRO_OPERATOR_DEST_OUT);
    pPainter.fill(chips, INK);
}

}  // namespace

void addCollapsers(Sheet& pSheet) {
    for (TileRef ref = COLLAPSER_STAGE_0; ref <= COLLAPSER_STAGE_5; ++ref) {
        addTile(pSheet, ref, [&](Painter& painter) { paintCollapser(painter, ref - COLLAPSER_STAGE_0); });
    }
}

}  // namespace art

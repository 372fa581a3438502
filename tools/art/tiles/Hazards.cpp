/*
 * Fills the hazards sheet by running one function for each family of tiles. Stars, pick-ups and
 * the bomb are drawn here, the other families elsewhere. Stars and pick-ups count their tile
 * numbers up from a first one, so the order of their lists decides which picture gets which
 * number.
 */
#include "art/tiles/Hazards.h"

#include <fmt/format.h>

#include "art/Props.h"
#include "art/tiles/Tile.h"
#include "art/tiles/TileSheets.h"

namespace art {
namespace {

using namespace tumbrix::tile;

void addStars(Sheet& pSheet) {
    TileRef ref = STAR_YELLOW;
    for (const Colour colour : {SUN, LEAF, BLUE, VIOLET, ORANGE, CORAL}) {
        addTile(pSheet, ref++, [&](Painter& painter) {
            painter.fill(Path::circle({}, 0.5f),
                         Brush::radial({}, 0.5f, {{0.5f, CREAM.withAlpha(0.7f)}, {1, CREAM.withAlpha(0)}}));
            // Only the star and its twinkles shrink; the glow, already painted, still fades out at
            // the tile's edge.
            painter.scale(0.94f);
            paintStar(painter, colour);
            painter.fill(twinkle({0.33f, -0.36f}, 0.11f), WHITE);
            painter.fill(twinkle({-0.42f, 0.2f}, 0.07f), WHITE);
        });
    }
}

void addPickUps(Sheet& pSheet) {
    TileRef ref = BALL_VOLLEY;
    for (const std::string_view ball : BALL_NAMES) {
        addTile(pSheet, ref++, [&](Painter& painter) {
            painter.drawSvg("hazards/swapBadge.svg", {}, TILE_SIZE);
            painter.drawSvg(fmt::format("common/{}.svg", ball), {}, TILE_SIZE * 0.62f);
        });
    }
}

void addBomb(Sheet& pSheet) {
    addTile(pSheet, BOMB, [](Painter& painter) { painter.drawSvg("hazards/bomb.svg", {}, TILE_SIZE); });
}

}  // namespace

void paintHazards(Sheet& pSheet) {
    for (const auto add : {addWaterfalls, addBubbles, addCollapsers, addSpikes, addSprings, addElectrodes,
                           addArcs, addBomb, addStars, addPickUps}) {
        add(pSheet);
    }
}

}  // namespace art

/*
 * Classifies tile references through tables built at compile time: one for the type, one for blank
 * images and one for mirroring. The tables have an entry for each reference in the catalogue, and
 * the functions below clamp or test a reference before indexing, so callers may pass one that is
 * out of range. Types are compared by their order in the enum, which ties the enum, the range
 * tests and the tables together.
 */
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "levelmap/TileRefs.h"

namespace tumbrix {

// The order matters, because the tests below compare types as ranges. `TILE_BACKGROUND` has to
// stay zero, since that is what a reference in no range gets.
enum TileType : std::uint8_t {
    TILE_BACKGROUND,
    TILE_STD,
    // From here to the bubbles, each type has a pool of animators.
    TILE_WATER_1_COL,
    // The waterfalls must stay next to each other, as `isWaterfall` tests only the two ends of
    // their run.
    TILE_WATER_3_COL_LF,
    TILE_WATER_3_COL_CT,
    TILE_WATER_3_COL_RT,
    TILE_COLLAPSER,
    TILE_SPIKE_UP,
    TILE_SPIKE_DN,
    TILE_SPIKE_LF,
    TILE_SPIKE_RT,
    TILE_ELECTRODE_RT,
    TILE_ELECTRODE_LF,
    TILE_ELECTRODE_UP,
    TILE_ELECTRODE_DN,
    TILE_ELECTRIC_ARC_H,
    TILE_ELECTRIC_ARC_V,
    TILE_SPRING_UP,
    TILE_SPRING_DN,
    TILE_SPRING_LF,
    TILE_SPRING_RT,
    // The last type with an animator. A new animated type has to go before this one, or
    // `DoesTileTypeHaveAnimator` will not count it.
    TILE_BUBBLES,
    TILE_BALL,
};

/// The tile catalogue: what kind of tile each reference is, and how it is drawn.
namespace TileConstants {

// The values are bits, so a test for one direction also holds for `HVMIR`, which is 3.
enum Mirror : std::uint8_t { NONE = 0, HMIR = 1, VMIR = 2, HVMIR = HMIR | VMIR };

// Also the length of the arrays indexed by theme, so another theme needs an entry in each of them.
inline constexpr int THEME_COUNT = 3;
inline constexpr TileRef EMPTY_TILE_REF_FOR_THEMES = tile::EMPTY_TILE;
inline constexpr TileRef ENTRY_TILE_REF_FOR_THEMES = tile::ENTRY_TILE;
inline constexpr TileRef EXIT_TILE_REF_FOR_THEMES = tile::EXIT_TILE;

// Both ends belong to the range, and a single reference is written with `first` equal to `last`.
template <typename Value>
struct TileRange {
    TileRef first;
    TileRef last;
    Value value;
};

/// A table with an entry for every reference; those in no range hold zero.
template <typename Value>
constexpr auto tableOf(std::initializer_list<TileRange<Value>> pRanges) {
    // The zeros mean `TILE_BACKGROUND` in the type table and `NONE` in the mirror table.
    std::array<Value, tile::MAX_DEFINED> table{};
    for (const auto& range : pRanges) {
        // The 1 is added because `std::fill` stops before its end. Where ranges overlap the later
        // one wins, and in a constexpr table a range that runs past the catalogue fails to
        // compile.
        std::fill(table.begin() + range.first, table.begin() + range.last + 1, range.value);
    }
    return table;
}

// Each range relies on its references being numbered in one unbroken run. A reference added
// outside all of them counts as background, without an animator.
inline constexpr auto TILE_TYPES = tableOf<TileType>({
    {tile::SOIL_SOLID, tile::GRASS_30_ONLEDGE_RT_2, TILE_STD},
    {tile::WATERFALL_1PART_ANIM00, tile::WATERFALL_1PART_ANIM15, TILE_WATER_1_COL},
    {tile::WATERFALL_3PART_LF_ANIM00, tile::WATERFALL_3PART_LF_ANIM15, TILE_WATER_3_COL_LF},
    {tile::WATERFALL_3PART_CT_ANIM00, tile::WATERFALL_3PART_CT_ANIM15, TILE_WATER_3_COL_CT},
    {tile::WATERFALL_3PART_RT_ANIM00, tile::WATERFALL_3PART_RT_ANIM15, TILE_WATER_3_COL_RT},
    {tile::COLLAPSER_STAGE_0, tile::COLLAPSER_GONE, TILE_COLLAPSER},
    {tile::SPIKE_UP_1, tile::SPIKE_UP_8, TILE_SPIKE_UP},
    {tile::SPIKE_DN_1, tile::SPIKE_DN_8, TILE_SPIKE_DN},
    {tile::SPIKE_RT_1, tile::SPIKE_RT_8, TILE_SPIKE_RT},
    {tile::SPIKE_LF_1, tile::SPIKE_LF_8, TILE_SPIKE_LF},
    {tile::ELECTRODE_LF_GREEN, tile::ELECTRODE_LF_POWERED_ON, TILE_ELECTRODE_LF},
    {tile::ELECTRODE_RT_GREEN, tile::ELECTRODE_RT_POWERED_ON, TILE_ELECTRODE_RT},
    {tile::ELECTRODE_UP_GREEN, tile::ELECTRODE_UP_POWERED_ON, TILE_ELECTRODE_UP},
    {tile::ELECTRODE_DN_GREEN, tile::ELECTRODE_DN_POWERED_ON, TILE_ELECTRODE_DN},
    {tile::ELECTRIC_ARC_H1_FD, tile::ELECTRIC_ARC_H4_BKMIR, TILE_ELECTRIC_ARC_H},
    {tile::ELECTRIC_ARC_V1_FD, tile::ELECTRIC_ARC_V4_BKMIR, TILE_ELECTRIC_ARC_V},
    {tile::SPRING_UP_COMPRESSED, tile::SPRING_UP_EXTENDED, TILE_SPRING_UP},
    {tile::SPRING_DN_COMPRESSED, tile::SPRING_DN_EXTENDED, TILE_SPRING_DN},
    {tile::SPRING_LF_COMPRESSED, tile::SPRING_LF_EXTENDED, TILE_SPRING_LF},
    {tile::SPRING_RT_COMPRESSED, tile::SPRING_RT_EXTENDED, TILE_SPRING_RT},
    {tile::BUBBLES_00, tile::BUBBLES_15, TILE_BUBBLES},
    {tile::ENTRY_TILE, tile::STAR_RED, TILE_STD},
    {tile::BALL_VOLLEY, tile::BALL_BOWLING, TILE_BALL},
    {tile::GRASS_FLAT_LFT_END_ON_SOIL_30, tile::GRASS_30_RT_2_WITH_BUSH, TILE_STD},
});

/// The entry and the exit draw nothing themselves: the controls put a portal over each.
inline constexpr auto BLANK_TILES = [] {
    // Being blank is separate from the type: `COLLAPSER_GONE` is still a `TILE_COLLAPSER`, so it
    // keeps its animator while nothing is drawn for it.
    std::array<bool, tile::MAX_DEFINED> table{};
    for (const TileRef ref : {tile::EMPTY_TILE, tile::COLLAPSER_GONE, tile::SPIKE_UP_8, tile::SPIKE_DN_8,
                              tile::SPIKE_RT_8, tile::SPIKE_LF_8, tile::ENTRY_TILE, tile::EXIT_TILE}) {
        table[ref] = true;
    }
    return table;
}();

// Mirrored references are drawn by flipping their picture. The spikes that point down, for
// instance, are flipped top to bottom, while those that point up are not listed and are drawn as
// they are.
inline constexpr auto MIRROR_TILES = tableOf<Mirror>({
    {tile::BUSH_0_1PART_RT, tile::BUSH_0_1PART_RT, HMIR},
    {tile::BUSH_1_1PART_REV, tile::BUSH_1_1PART_REV, HMIR},
    {tile::BUSH_2_3PART_PT1_REV, tile::BUSH_2_3PART_PT3_REV, HMIR},
    {tile::BUSH_3_4PART_PT1_REV, tile::BUSH_3_4PART_PT4_REV, HMIR},
    {tile::BIGTREE_PART1_BK, tile::BIGTREE_PART8_BK, HMIR},
    {tile::SMLTREE_PART1_BK, tile::SMLTREE_PART4_BK, HMIR},
    {tile::SPIKE_DN_1, tile::SPIKE_DN_8, VMIR},
    {tile::SPIKE_LF_1, tile::SPIKE_LF_8, HMIR},
    {tile::ELECTRODE_RT_GREEN, tile::ELECTRODE_RT_POWERED_ON, HMIR},
    {tile::ELECTRODE_DN_GREEN, tile::ELECTRODE_DN_POWERED_ON, VMIR},
    {tile::ELECTRIC_ARC_H1_BK, tile::ELECTRIC_ARC_H4_BK, HMIR},
    {tile::ELECTRIC_ARC_H1_FDMIR, tile::ELECTRIC_ARC_H4_FDMIR, VMIR},
    {tile::ELECTRIC_ARC_H1_BKMIR, tile::ELECTRIC_ARC_H4_BKMIR, HVMIR},
    {tile::ELECTRIC_ARC_V1_BK, tile::ELECTRIC_ARC_V4_BK, VMIR},
    {tile::ELECTRIC_ARC_V1_FDMIR, tile::ELECTRIC_ARC_V4_FDMIR, HMIR},
    {tile::ELECTRIC_ARC_V1_BKMIR, tile::ELECTRIC_ARC_V4_BKMIR, HVMIR},
});

constexpr bool isInCatalogue(TileRef pTileRef) { return pTileRef >= 0 && pTileRef < tile::MAX_DEFINED; }
// A negative reference becomes 0 and one that is too large becomes the last in the catalogue, so
// the result can always be used as an index.
constexpr TileRef ValidateTileRef(TileRef pTileRef) { return std::clamp(pTileRef, 0, tile::MAX_DEFINED - 1); }
// Keeps a theme within 0 to 2, so that 5 becomes 2.
constexpr int ValidateTheme(int pTheme) { return std::clamp(pTheme, 0, THEME_COUNT - 1); }

// Because of the clamp, a reference outside the catalogue gets the type of the nearest end, not an
// error.
constexpr TileType getTileType(TileRef pTileRef) { return TILE_TYPES[ValidateTileRef(pTileRef)]; }
constexpr bool isWaterfall(int pType) { return pType >= TILE_WATER_1_COL && pType <= TILE_WATER_3_COL_RT; }
constexpr bool DoesTileTypeHaveAnimator(int pType) {
    return pType >= TILE_WATER_1_COL && pType <= TILE_BUBBLES;
}
// The stored reference alone decides this. Any collapser stage gives `TILE_COLLAPSER` and so true,
// whereas a `TILE_STD` or `TILE_BALL` reference gives false and is shown as stored.
constexpr bool doesTileHaveAnimator(TileRef pTileRef) {
    return DoesTileTypeHaveAnimator(getTileType(pTileRef));
}

constexpr bool IsTileImageBlank(TileRef pTileRef) { return BLANK_TILES[ValidateTileRef(pTileRef)]; }
// Out-of-range references are refused here, not clamped, so they never pick up the mirroring of
// the first or last tile.
constexpr bool IsTileHMirrored(TileRef pTileRef) {
    return isInCatalogue(pTileRef) && (MIRROR_TILES[pTileRef] & HMIR) != 0;
}
// Independent of the horizontal test: a reference marked `HVMIR` passes both and is flipped both
// ways.
constexpr bool IsTileVMirrored(TileRef pTileRef) {
    return isInCatalogue(pTileRef) && (MIRROR_TILES[pTileRef] & VMIR) != 0;
}

// The theme is ignored here and in the next two functions, because all themes share the same
// references.
constexpr TileRef get_EmptyTileRefForTheme(int /*pTheme*/) { return EMPTY_TILE_REF_FOR_THEMES; }
constexpr TileRef getEntryTileRefForTheme(int /*pTheme*/) { return ENTRY_TILE_REF_FOR_THEMES; }
constexpr TileRef getExitTileRefForTheme(int /*pTheme*/) { return EXIT_TILE_REF_FOR_THEMES; }

}  // namespace TileConstants
}  // namespace tumbrix

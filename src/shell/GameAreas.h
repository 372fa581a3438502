/*
 * Numbers the game areas and keeps tables indexed by those numbers, so enum and tables must change
 * together.
 */
#pragma once

#include <array>

namespace tumbrix {

/// A level's number is its area's.
// clang-format off
enum GAME_AREAS : int {
    NO_AREA = -1,  ///< Until the controller's first frame.
    INTRO,
    LEVEL_01, LEVEL_02, LEVEL_03, LEVEL_04, LEVEL_05, LEVEL_06, LEVEL_07, LEVEL_08,
    LEVEL_09, LEVEL_10, LEVEL_11, LEVEL_12, LEVEL_13, LEVEL_14, LEVEL_15,
    MAX_GAME_AREAS,
};
// clang-format on

inline constexpr int FIRST_LEVEL = LEVEL_01;
inline constexpr int LAST_LEVEL = LEVEL_15;
inline constexpr int STARS_PER_LEVEL = 3;

constexpr bool isLevel(int pArea) { return pArea >= FIRST_LEVEL && pArea <= LAST_LEVEL; }

// Index 0 is the intro, 1 to 15 are the levels, and the extra entry at `MAX_GAME_AREAS`, 16,
// stands for no level.
inline constexpr std::array<const char*, MAX_GAME_AREAS + 1> GAME_AREA_SERIALIZE_ID{
    "intro",   "level01", "level02", "level03", "level04", "level05", "level06", "level07",  "level08",
    "level09", "level10", "level11", "level12", "level13", "level14", "level15", "levelnone"};

// Same indexing: level 4 is 15 tiles wide. `NO_AREA` is -1 and must not be used as an index.
inline constexpr std::array<int, MAX_GAME_AREAS + 1> LEVEL_WIDTHS_IN_TILES{11, 9,  11, 13, 15, 13, 11, 9, 11,
                                                                           11, 11, 11, 11, 11, 11, 11, 11};

}  // namespace tumbrix

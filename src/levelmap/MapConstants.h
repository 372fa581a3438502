#pragma once

#include <array>

#include "shell/GameAreas.h"

namespace tumbrix::MapConstants {

inline constexpr int MAP_MIN_COLUMNS = 5;
inline constexpr int MAP_MAX_COLUMNS = 27;
inline constexpr int MAP_MIN_ROWS = 10;
inline constexpr int MAP_MAX_ROWS = 300;
inline constexpr int MAP_MAX_CELLS = MAP_MAX_COLUMNS * MAP_MAX_ROWS;

// Indexed by level number; entry 0 is the intro's.

/// In rows a second.
inline constexpr std::array<float, MAX_GAME_AREAS> WATER_RISE_RATES{
    0, 0.1f, 0.15f, 0.24f, 0.26f, 0.28f, 0.3f, 0.32f, 0.34f, 0.35f, 0.36f, 0.37f, 0.38f, 0.39f, 0.41f, 0.25f};
inline constexpr std::array<float, MAX_GAME_AREAS> BALL_RADIUS_FRACT_OF_MAP_TILE{1, 1, 1, 1, 1, 1, 1, 1,
                                                                                 1, 1, 1, 1, 1, 1, 1, 1};
/// These hold over the theme that a level file names.
inline constexpr std::array<int, MAX_GAME_AREAS> LEVEL_THEMES{0, 0, 0, 1, 0, 0, 2, 0, 1, 1, 2, 0, 1, 2, 0, 2};

constexpr int GetLevelTheme(int pLevel) { return isLevel(pLevel) ? LEVEL_THEMES[pLevel] : 0; }

float getSelectedLevelWaterRiseRate();
float getSelectedLevelBallRadiusFract();

}  // namespace tumbrix::MapConstants

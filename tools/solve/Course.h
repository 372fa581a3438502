#pragma once

#include <array>
#include <vector>

#include "levelmap/MapState.h"

namespace solve {

/// Where a route puts its finger, in screen units. Spin acts along a sine, so these are evenly spread in
/// what they do to a bounce.
inline constexpr std::array<float, 7> FINGER_XS{-4.9f, -2.4f, -1.1f, 0, 1.1f, 2.4f, 4.9f};
inline constexpr int POSITIONS = FINGER_XS.size();
inline constexpr int CENTRE = POSITIONS / 2;
/// A hand cannot move the slider more often.
inline constexpr int SHORTEST_HOLD_FRAMES = 15;

/// What the game makes of a route's touches. Play is chaotic, so these must be right to the last bit.
struct Launch {
    /// In degrees a second, for each of `FINGER_XS`.
    std::array<float, POSITIONS> rates{};
    /// The level's clock when the ball first moves.
    float clock = 0;
};

/// A level, and what is known of it before any play.
struct Course {
    /// Throws `engine::Error` unless the level has three stars and its items can be kept track of.
    Course(int pNumber, tumbrix::LevelData pLevel, const Launch& pLaunch);

    int columns() const { return level.serialized_MapTotalColumns; }
    int rows() const { return level.serialized_MapTotalRows; }
    tumbrix::TileRef tileAt(tumbrix::MapCell pCell) const;
    /// How long the water needs to reach the exit's row.
    int floodFrames() const;
    /// A route must be shorter than this.
    int allowedFrames() const { return floodFrames() / 3; }

    int number;
    tumbrix::LevelData level;
    Launch launch;
    /// The three stars from the lowest up, then the pick-ups.
    std::vector<tumbrix::MapCell> items;
};

float secondsOf(int pFrames);

}  // namespace solve

#pragma once

#include <array>

#include "shell/SoundPlayer.h"

namespace tumbrix {

/// The six balls, in the order of their pick-ups and their images.
enum BallKind : int {
    BALL_VOLLEYBALL,
    BALL_FOOTBALL,
    BALL_BEACHBALL,
    BALL_TENNISBALL,
    BALL_BASKETBALL,
    BALL_BOWLINGBALL
};

struct BallTraits {
    /// Its diameter, as a fraction of a tile.
    float BALL_IMAGE_WIDTH_IN_SPRITE;
    /// All sink in air. The less dense a ball, the slower it falls and the higher it bounces.
    float BALL_DENSITY;
    sound::SOUND_FX_ONESHOT upBounceSound;
    sound::SOUND_FX_ONESHOT sideBounceSound;
};

inline constexpr std::array<BallTraits, BALL_BOWLINGBALL + 1> BALL_TRAITS{{
    {0.85f, 0.545f, sound::VOLLEYBALL, sound::VOLLEYBALL_SIDE},
    {0.85f, 0.49f, sound::FOOTBALL, sound::FOOTBALL_SIDE},
    {0.85f, 0.445f, sound::BEACHBALL, sound::BEACHBALL_SIDE},
    {0.85f, 0.465f, sound::TENNISBALL, sound::TENNISBALL_SIDE},
    {0.85f, 0.52f, sound::BASKETBALL, sound::BASKETBALL_SIDE},
    {0.86f, 0.57f, sound::BOWLINGBALL, sound::BOWLINGBALL_SIDE},
}};

/// The slider's full rate of spin, either way. A positive rate turns the ball clockwise and sends it right.
inline constexpr float MAX_DEGREES_PER_SEC = 540;

}  // namespace tumbrix

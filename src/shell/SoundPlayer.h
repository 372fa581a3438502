#pragma once

namespace tumbrix {
namespace sound {

/// Also the order in which the sounds are loaded.
enum SOUND_FX_ONESHOT : int {
    BUTTON_PRESS_02,
    BUTTON_PRESS_03,
    ARC_ON,
    BALL_COLLECT,
    BASKETBALL,
    BASKETBALL_SIDE,
    BEACHBALL,
    BEACHBALL_SIDE,
    BOMB,
    BOWLINGBALL,
    BOWLINGBALL_SIDE,
    BUBBLES,
    BUTTONCLICK,
    CANCEL,
    COLLAPSER,
    COLLECT_STAR_1,
    COLLECT_STAR_3,
    ELECTROCUTE,
    FOOTBALL,
    FOOTBALL_SIDE,
    LAUNCH,
    LEVEL_COMPLETE,
    LOSER,
    MAP_DROP,
    MAP_RISE,
    SPIKE_POP,
    SPLASH_MID3,
    SPLASH_SINK,
    SPLASH_SMALL,
    SPRING,
    TENNISBALL,
    TENNISBALL_SIDE,
    VOLLEYBALL,
    VOLLEYBALL_SIDE,
    WATERFALL,
    MAX,
};

}  // namespace sound

/// All that the map and the ball know of sound, so that they can run where there is none.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    virtual void PlayOneShotSound(int pSoundToPlay, float pPitch) = 0;
};

}  // namespace tumbrix

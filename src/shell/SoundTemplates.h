/*
 * Names the template from which each effect's holder is created, and lines the names up so that a
 * sound's number is its index in the table. SoundService walks the table from the front and keeps
 * each holder under the same index, so two swapped entries would compile and play each other's
 * sound. The array has the size MAX: an entry too many does not compile, but one too few leaves a
 * null pointer at the end. A new sound therefore needs its enumerator before MAX and its template
 * at the same position.
 */
#pragma once

#include <array>

#include "shell/SoundPlayer.h"

namespace tumbrix::sound {

// The holders of the effects are all of one class, and differ only in their templates.
inline constexpr const char* Button02SoundScript = "Prefabs/Audio/ButtonPress02";
inline constexpr const char* Button03SoundScript = "Prefabs/Audio/ButtonPress03";
inline constexpr const char* SoundScript_ArcOn = "Prefabs/Audio/ArcOn";
inline constexpr const char* SoundScript_BallCollect = "Prefabs/Audio/BallCollect";
inline constexpr const char* SoundScript_BasketBall = "Prefabs/Audio/BasketBall";
// Index 5, directly after its main sound at 4; the other balls are paired in the same way.
inline constexpr const char* SoundScript_BasketBallSide = "Prefabs/Audio/BasketBallSide";
inline constexpr const char* SoundScript_BeachBall = "Prefabs/Audio/BeachBall";
inline constexpr const char* SoundScript_BeachBallSide = "Prefabs/Audio/BeachBallSide";
// Serves BOMB, index 8; the names differ, so only the position in the table ties them together.
inline constexpr const char* SoundScript_BombExplode = "Prefabs/Audio/BombExplode";
inline constexpr const char* SoundScript_BowlingBall = "Prefabs/Audio/BowlingBall";
inline constexpr const char* SoundScript_BowlingBallSide = "Prefabs/Audio/BowlingBallSide";
inline constexpr const char* SoundScript_Bubbles = "Prefabs/Audio/Bubbles";
inline constexpr const char* SoundScript_ButtonClick = "Prefabs/Audio/ButtonClick";
inline constexpr const char* SoundScript_Cancel = "Prefabs/Audio/Cancel";
inline constexpr const char* SoundScript_Collapser = "Prefabs/Audio/Collapser";
inline constexpr const char* SoundScript_CollectStar1 = "Prefabs/Audio/CollectStar1";
// Follows CollectStar1 directly, at 16 after 15. There is no sound for a second star, so an index
// cannot be had by adding the star's number to a base.
inline constexpr const char* SoundScript_CollectStar3 = "Prefabs/Audio/CollectStar3";
inline constexpr const char* SoundScript_Electrocute = "Prefabs/Audio/Electrocute";
inline constexpr const char* SoundScript_FootBall = "Prefabs/Audio/Football";
inline constexpr const char* SoundScript_FootBallSide = "Prefabs/Audio/FootballSide";
inline constexpr const char* SoundScript_Launch = "Prefabs/Audio/Launch";
inline constexpr const char* SoundScript_LevelComplete = "Prefabs/Audio/LevelComplete";
inline constexpr const char* SoundScript_Loser = "Prefabs/Audio/Loser";
// The path has a small "d", unlike the constant's name, and is handed to the scene exactly as
// written here.
inline constexpr const char* SoundScript_MapDrop = "Prefabs/Audio/Mapdrop";
inline constexpr const char* SoundScript_MapRise = "Prefabs/Audio/MapRise";
inline constexpr const char* SoundScript_SpikePop = "Prefabs/Audio/SpikePop";
inline constexpr const char* SoundScript_SplashMid3 = "Prefabs/Audio/SplashMid3";
inline constexpr const char* SoundScript_SplashSink = "Prefabs/Audio/SplashSink";
inline constexpr const char* SoundScript_SplashSmall = "Prefabs/Audio/SplashSmall";
inline constexpr const char* SoundScript_Spring = "Prefabs/Audio/Spring";
inline constexpr const char* SoundScript_TennisBall = "Prefabs/Audio/TennisBall";
inline constexpr const char* SoundScript_TennisBallSide = "Prefabs/Audio/TennisBallSide";
inline constexpr const char* SoundScript_VolleyBall = "Prefabs/Audio/VolleyBall";
inline constexpr const char* SoundScript_VolleyBallSide = "Prefabs/Audio/VolleyBallSide";
// Serves WATERFALL, the last sound, at index 34, which makes MAX 35.
inline constexpr const char* SoundScript_water = "Prefabs/Audio/Waterfall";

// clang-format off
/// By `SOUND_FX_ONESHOT`.
inline constexpr std::array<const char*, MAX> HOLDER_TEMPLATES{
    Button02SoundScript, Button03SoundScript, SoundScript_ArcOn,
    SoundScript_BallCollect, SoundScript_BasketBall, SoundScript_BasketBallSide,
    SoundScript_BeachBall, SoundScript_BeachBallSide, SoundScript_BombExplode,
    SoundScript_BowlingBall, SoundScript_BowlingBallSide, SoundScript_Bubbles,
    SoundScript_ButtonClick, SoundScript_Cancel, SoundScript_Collapser,
    SoundScript_CollectStar1, SoundScript_CollectStar3, SoundScript_Electrocute,
    SoundScript_FootBall, SoundScript_FootBallSide, SoundScript_Launch,
    SoundScript_LevelComplete, SoundScript_Loser, SoundScript_MapDrop,
    SoundScript_MapRise, SoundScript_SpikePop, SoundScript_SplashMid3,
    SoundScript_SplashSink, SoundScript_SplashSmall, SoundScript_Spring,
    SoundScript_TennisBall, SoundScript_TennisBallSide, SoundScript_VolleyBall,
    SoundScript_VolleyBallSide, SoundScript_water,
};
// clang-format on

}  // namespace tumbrix::sound

#include "shell/SoundService.h"

#include <algorithm>

#include "engine/Scene.h"

namespace tumbrix {
namespace {

/// The template of each `SOUND_FX_ONESHOT`, below "Prefabs/Audio/".
constexpr std::array<const char*, sound::MAX> TEMPLATE_NAMES{
    "ButtonPress02", "ButtonPress03",  "ArcOn",       "BallCollect",    "BasketBall",      "BasketBallSide",
    "BeachBall",     "BeachBallSide",  "BombExplode", "BowlingBall",    "BowlingBallSide", "Bubbles",
    "ButtonClick",   "Cancel",         "Collapser",   "CollectStar1",   "CollectStar3",    "Electrocute",
    "Football",      "FootballSide",   "Launch",      "LevelComplete",  "Loser",           "Mapdrop",
    "MapRise",       "SpikePop",       "SplashMid3",  "SplashSink",     "SplashSmall",     "Spring",
    "TennisBall",    "TennisBallSide", "VolleyBall",  "VolleyBallSide", "Waterfall"};

}  // namespace

void SoundService::PlayOneShotSound(int pSoundToPlay, float pPitch) {
    if (SoundHolder* holder = holderOf(pSoundToPlay)) holder->PlaySound(pPitch);
}

void SoundService::StopOneShotSound(int pSoundToStop) {
    if (SoundHolder* holder = holderOf(pSoundToStop)) holder->StopSound();
}

void SoundService::LoadNextSound() {
    if (AreAllSoundsLoaded()) return;
    mHolders[mTotalSoundsLoaded] =
        &mScene.create<SoundHolder>(std::string("Prefabs/Audio/") + TEMPLATE_NAMES[mTotalSoundsLoaded]);
    ++mTotalSoundsLoaded;
}

SoundHolder* SoundService::holderOf(int pSound) const {
    return mHolders[std::clamp(pSound, 0, sound::MAX - 1)];
}

}  // namespace tumbrix

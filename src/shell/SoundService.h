#pragma once

#include <array>

#include "shell/SoundHolder.h"
#include "shell/SoundPlayer.h"

namespace tumbrix {

/// The hub's sound effects. They load one to a frame, and one that has not loaded yet is not played.
class SoundService final : public SoundPlayer {
public:
    explicit SoundService(engine::Scene& pScene) : mScene(pScene) {}

    /// A number that is no `SOUND_FX_ONESHOT` is clamped to one.
    void PlayOneShotSound(int pSoundToPlay, float pPitch) override;
    void StopOneShotSound(int pSoundToStop);

    void LoadNextSound();
    bool AreAllSoundsLoaded() const { return mTotalSoundsLoaded == sound::MAX; }

private:
    SoundHolder* holderOf(int pSound) const;

    engine::Scene& mScene;
    std::array<SoundHolder*, sound::MAX> mHolders{};
    int mTotalSoundsLoaded = 0;
};

}  // namespace tumbrix

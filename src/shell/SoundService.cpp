/*
 * Plays and stops effects by number, through holders that are created one per call in the order of
 * the template table.
 */
#include "shell/SoundService.h"

#include <algorithm>

#include "engine/Scene.h"
#include "shell/SoundTemplates.h"

namespace tumbrix {

void SoundService::PlayOneShotSound(int pSoundToPlay, float pPitch) {
    if (SoundHolder* holder = holderOf(pSoundToPlay)) holder->PlaySound(pPitch);
}

void SoundService::StopOneShotSound(int pSoundToStop) {
    if (SoundHolder* holder = holderOf(pSoundToStop)) holder->StopSound();
}

void SoundService::LoadNextSound() {
    if (AreAllSoundsLoaded()) return;
    mHolders[mTotalSoundsLoaded] = &mScene.create<SoundHolder>(sound::HOLDER_TEMPLATES[mTotalSoundsLoaded]);
    ++mTotalSoundsLoaded;
}

// Null while the sound is not loaded, so callers check. With 35 sounds, -1 becomes 0 and 35
// becomes 34.
SoundHolder* SoundService::holderOf(int pSound) const {
    return mHolders[std::clamp(pSound, 0, sound::MAX - 1)];
}

}  // namespace tumbrix

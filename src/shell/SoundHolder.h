#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Platform.h"

namespace tumbrix {

/// The single voice of the clip that its template names.
class SoundHolder : public engine::Object {
public:
    explicit SoundHolder(const engine::Spawn& pSpawn);

    /// Starts from the beginning, also if the sound is still playing.
    void PlaySound(float pPitch);
    void StopSound() { mSource->stop(); }
    bool isSoundPlaying() const { return mSource->isPlaying(); }

private:
    std::unique_ptr<engine::AudioSource> mSource;
};

/// Plays exactly while the intro is the current area.
class IntroTuneScript final : public SoundHolder, public engine::SingleInstance<IntroTuneScript> {
public:
    explicit IntroTuneScript(const engine::Spawn& pSpawn) : SoundHolder(pSpawn) { becomeInstance(*this); }

private:
    void onFrame() override;
};

}  // namespace tumbrix

/*
 * Plays one clip through one audio source, set up from the template's settings; the intro tune
 * starts and stops its own by the current game area.
 */
#include "shell/SoundHolder.h"

#include <algorithm>

#include "engine/Scene.h"
#include "shell/GameControllerScript.h"

namespace tumbrix {
namespace {

constexpr float LOWEST_PITCH = 0.5f;
constexpr float HIGHEST_PITCH = 2;

}  // namespace

// A template without "loop" plays once; the setting is read only where it exists.
SoundHolder::SoundHolder(const engine::Spawn& pSpawn)
    : Object(pSpawn),
      mSource(
          scene().audio().createSource({.file = scene().resources().fileOf(setting("clip").text(), ".wav"),
                                        .volume = setting("volume").number(),
                                        .loops = origin().data.has("loop") && setting("loop").flag()})) {}

void SoundHolder::PlaySound(float pPitch) {
    mSource->setPitch(std::clamp(pPitch, LOWEST_PITCH, HIGHEST_PITCH));
    mSource->play();
}

void IntroTuneScript::onFrame() {
    const bool onIntro = GameControllerScript::Instance->GetCurrentGameArea() == INTRO;
    // Acts only on a change, because PlaySound in every frame would keep restarting the tune.
    if (onIntro == isSoundPlaying()) return;
    onIntro ? PlaySound(1) : StopSound();
}

}  // namespace tumbrix

/*
 * Shows a sprite that makes a full turn every two seconds while active; it starts out hidden, and
 * `Activate` sets it upright before showing it.
 */
#include "menus/EggTimerScript.h"

#include "engine/Maths.h"

namespace tumbrix {
namespace {

constexpr engine::Vec2 POSITION{0, -1.25f};
constexpr float SCALE = 1.75f;
constexpr float SECONDS_PER_TURN = 2;

}  // namespace

EggTimerScript::EggTimerScript(const engine::Spawn& pSpawn) : SpriteObject(pSpawn) {
    mSprite.setPosition(POSITION);
    mSprite.setScale(SCALE);
    ResetEggTimerToPassive();
}

void EggTimerScript::Activate() {
    mSprite.setRotation(0);
    setActive(true);
}

void EggTimerScript::onFrame() {
    // Folding keeps the angle from growing without end.
    mSprite.setRotation(
        engine::foldDegrees(mSprite.rotation() + engine::FRAME_SECONDS / SECONDS_PER_TURN * 360));
}

}  // namespace tumbrix

#pragma once

#include "engine/Object.h"
#include "shell/Contracts.h"

namespace tumbrix {

/// Turns over the entry while a level is being prepared.
class EggTimerScript final : public engine::SpriteObject, public WaitingIndicator {
public:
    explicit EggTimerScript(const engine::Spawn& pSpawn);

    void Activate() override;
    void ResetEggTimerToPassive() override { setActive(false); }
    bool IsOnScreenAndActive() const override { return isActive(); }

private:
    void onFrame() override;
};

}  // namespace tumbrix

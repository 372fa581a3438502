#pragma once

#include "engine/Object.h"

namespace tumbrix {

/// Covers a strip of the screen from top to bottom.
class EdgeMaskScript final : public engine::SpriteObject {
public:
    explicit EdgeMaskScript(const engine::Spawn& pSpawn) : SpriteObject(pSpawn) { DisableItem(); }

    void ActivateItem(float pLeftXp, float pRightXp);
    void DisableItem() { setActive(false); }
    bool isEnabledAndActive() const { return isActive(); }

private:
    /// Comes once the mask is first shown, and hides it: the controller shows it again on its next frame.
    void onFirstFrame() override { DisableItem(); }
};

/// Masks what a wide screen shows beyond the playfield.
class EdgeMaskControlScript final : public engine::Object,
                                    public engine::SingleInstance<EdgeMaskControlScript> {
public:
    explicit EdgeMaskControlScript(const engine::Spawn& pSpawn);

    /// Masks that are no longer needed stay where they are, which is off the screen.
    void ensureMaskTestDone();

private:
    void onFrame() override { ensureMaskTestDone(); }

    EdgeMaskScript* leftEdgeMask = nullptr;
    EdgeMaskScript* rightEdgeMask = nullptr;
};

}  // namespace tumbrix

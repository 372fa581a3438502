/*
 * Covers the strips between the edges of the visible playfield and those of the physical screen.
 * The controller creates two masks and, in each frame that needs them, sizes and places them
 * afresh from the camera's figures.
 */
#include "shell/EdgeMaskScript.h"

#include "engine/Scene.h"
#include "shell/CameraPlacement.h"

namespace tumbrix {

void EdgeMaskScript::ActivateItem(float pLeftXp, float pRightXp) {
    const float width = pRightXp - pLeftXp;
    showImage(0);
    mSprite.setSize({width, screen().getPhysicalViewHeightUnits()});
    // A sprite is placed by its centre: a strip from -10 to -8 is 2 wide and sits at -9.
    mSprite.setPosition({pLeftXp + width * 0.5f, 0});
    setActive(true);
}

EdgeMaskControlScript::EdgeMaskControlScript(const engine::Spawn& pSpawn) : Object(pSpawn) {
    if (!becomeInstance(*this)) return;
    for (EdgeMaskScript** mask : {&leftEdgeMask, &rightEdgeMask})
        *mask = &scene().create<EdgeMaskScript>("Prefabs/Overlay/EdgeMask");
}

void EdgeMaskControlScript::ensureMaskTestDone() {
    const CameraPlacement& view = screen();
    if (!view.areEdgeMasksRequired()) return;
    leftEdgeMask->ActivateItem(view.getPhysicalScreenLeftXDistFromCentre(),
                               view.getVisibleScreenLeftXDistFromCentre());
    rightEdgeMask->ActivateItem(view.getVisibleScreenRightXDistFromCentre(),
                                view.getPhysicalScreenRightXDistFromCentre());
}

}  // namespace tumbrix

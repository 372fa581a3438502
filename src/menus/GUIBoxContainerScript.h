/*
 * Keeps the number of the requested message apart from whether the box is active, so enabling or
 * disabling the container leaves the request itself as it was.
 */
#pragma once

#include "engine/ui/GuiBox.h"
#include "shell/Contracts.h"

namespace tumbrix {

/// One of the overlay's short messages, in a box over everything else.
class GUIBoxContainerScript final : public engine::Object, public TextBox {
public:
    explicit GUIBoxContainerScript(const engine::Spawn& pSpawn);

    void requestTextBox(int pContentNum) override;
    void enableContainer() { setActive(true); }
    void disableContainer() override { setActive(false); }
    bool isContainerEnabled() const override { return isActive(); }
    int getCurrentRequestedNum() const override { return contentStringRequested; }

private:
    void onAfterFrame() override;
    void onDraw(engine::Pass pPass, engine::DrawList& pList) const override;
    bool hasMessage() const;

    // Stays at -1 until a number is requested, so -1 must not be used as one.
    int contentStringRequested = -1;
    engine::GuiBox mBox;
};

}  // namespace tumbrix

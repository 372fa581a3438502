#pragma once

#include "engine/ui/Canvas.h"
#include "shell/Contracts.h"

namespace tumbrix {

/// What the six dialogs have in common. Their buttons only report to the hub, which closes them.
class DialogCanvas : public engine::Canvas, public virtual Dialog {
public:
    /// A dialog is on screen while its object is active, which it is not until it is shown.
    void ShowDialog() override { setActive(true); }
    void HideDialog() { setActive(false); }
    bool IsDialogActiveAndOnScreen() const override { return isActive(); }
    void DestroyDialog() override { destroy(); }

protected:
    /// `pPanelWidth` is in reference units; so is `pOfHeight`, which is the template's height unless given.
    DialogCanvas(const engine::Spawn& pSpawn, float pPanelWidth,
                 std::optional<float> pOfHeight = std::nullopt);

    /// Also keeps the dialog fitted, because a window can be resized while it is open.
    void onFrame() override { fitToScreen(); }

    void setText(const char* pLabel, const std::string& pText) { widget(pLabel).label.setText(pText); }

private:
    void fitToScreen();

    engine::Vec2 mTemplateResolution;
    float mPanelShareOfHeight;
};

}  // namespace tumbrix

#include "menus/DialogCanvas.h"

#include "menus/Texts.h"
#include "shell/CameraPlacement.h"

namespace tumbrix {
namespace {

/// In map units, both sides together.
constexpr float SIDE_MARGINS = 0.5f;

}  // namespace

DialogCanvas::DialogCanvas(const engine::Spawn& pSpawn, float pPanelWidth, std::optional<float> pOfHeight)
    : Canvas(pSpawn, localWriting()),
      mTemplateResolution(referenceResolution()),
      mPanelShareOfHeight(pPanelWidth / pOfHeight.value_or(mTemplateResolution.y)) {
    setActive(false);
    fitToScreen();
}

void DialogCanvas::fitToScreen() {
    const float panel = screen().getPhysicalViewHeightUnits() * mPanelShareOfHeight;
    const float room = 2 * screen().getVisibleScreenRightXDistFromCentre() - SIDE_MARGINS;
    // A larger reference resolution draws the dialog smaller.
    setReferenceResolution(mTemplateResolution * (panel > room && room > 0 ? panel / room : 1));
}

}  // namespace tumbrix

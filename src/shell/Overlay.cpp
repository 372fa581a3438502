/*
 * Shows short timed messages in a fixed set of text boxes and drives the waiting indicator. A
 * request only fills a slot; the countdown frees it again, and showRequiredTextBoxes brings the
 * boxes into line with the slots. The hub counts down before it shows, so a message that runs out
 * is hidden in the same frame.
 */
#include "shell/Overlay.h"

#include <algorithm>

#include "engine/Log.h"

namespace tumbrix {

namespace log = engine::log;

void Overlay::requestOverlayMessage(int pGUIMessageNum, float pTimetoShowFor) {
    log::info("[PersistentClass] Requesting overlay message {} for {}", pGUIMessageNum, pTimetoShowFor);
    auto* const free = std::ranges::find_if(mSlots, &Slot::isFree);
    Slot& slot = free == mSlots.end() ? mSlots.front() : *free;
    slot.message = pGUIMessageNum;
    slot.countdown = pTimetoShowFor;
}

void Overlay::countDown() {
    for (Slot& slot : mSlots) {
        if (slot.isFree()) continue;
        slot.countdown -= engine::FRAME_SECONDS;
        // Only the slot is freed here. Its box is kept for the next message and hidden by
        // showRequiredTextBoxes.
        if (slot.countdown <= 0) slot.message = -1;
    }
}

void Overlay::showRequiredTextBoxes(bool pReplaceIfAlreadyOn) {
    for (int i = 0; i < MAX_TEXT_BOXES; ++i) {
        const Slot& slot = mSlots[i];
        // Without this test a box that is showing the right message would be hidden and requested
        // again in every frame. Passing true skips the test and refreshes them all.
        if (!pReplaceIfAlreadyOn && isUpToDate(slot)) continue;
        HideTextBoxContainer(i);
        if (slot.isFree()) continue;
        ensureTextBoxContainerExists(i, mLanguage.GetCurrentLanguageIdentifier());
        slot.box->requestTextBox(slot.message);
    }
}

void Overlay::ensureTextBoxContainerExists(int pBoxNum, const std::string& pLanguage) {
    // An existing box returns here, so the texts are loaded again only when a box is first made.
    if (!isSlot(pBoxNum) || doesTextBoxContainerExist(pBoxNum)) return;
    mSlots[pBoxNum].box = &mScene.createBound<TextBox>(prefab::TEXT_BOX);
    mLanguage.ChangeLanguage(pLanguage);
}

void Overlay::HideTextBoxContainer(int pBoxNum) {
    if (doesTextBoxContainerExist(pBoxNum)) mSlots[pBoxNum].box->disableContainer();
}

bool Overlay::isUpToDate(const Slot& pSlot) const {
    const bool isShown = pSlot.box != nullptr && pSlot.box->isContainerEnabled();
    // A free slot is in order when nothing shows, which includes a box that was never made.
    if (pSlot.isFree()) return !isShown;
    return isShown && pSlot.box->getCurrentRequestedNum() == pSlot.message &&
           mLanguage.GetCurrentLanguageName() == mLanguage.GetCurrentLanguageIdentifier();
}

void Overlay::createEggTimer() {
    mEggTimer = &mScene.createBound<WaitingIndicator>(prefab::WAITING_INDICATOR);
}

void Overlay::ShowEggTimer() {
    log::info("Showing Egg Timer");
    mEggTimer->Activate();
}

void Overlay::HideEggTimer() {
    log::info("Hiding Egg Timer");
    mEggTimer->ResetEggTimerToPassive();
}

}  // namespace tumbrix

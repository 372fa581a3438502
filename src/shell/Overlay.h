#pragma once

#include <array>

#include "shell/Contracts.h"
#include "shell/Localisation.h"

namespace tumbrix {

/// What the hub shows over everything else for a while: short messages, and the waiting indicator.
class Overlay {
public:
    static constexpr int MAX_TEXT_BOXES = 5;

    Overlay(engine::Scene& pScene, Localisation& pLanguage) : mScene(pScene), mLanguage(pLanguage) {}

    /// Takes the first free slot, or slot 0 if there is none.
    void requestOverlayMessage(int pGUIMessageNum, float pTimetoShowFor);
    void countDown();
    void showRequiredTextBoxes(bool pReplaceIfAlreadyOn);

    bool doesTextBoxContainerExist(int pBoxNum) const {
        return isSlot(pBoxNum) && mSlots[pBoxNum].box != nullptr;
    }
    void ensureTextBoxContainerExists(int pBoxNum, const std::string& pLanguage);
    void HideTextBoxContainer(int pBoxNum);

    /// Must come before the three below.
    void createEggTimer();
    void ShowEggTimer();
    void HideEggTimer();
    bool IsEggTimerOn() const { return mEggTimer->IsOnScreenAndActive(); }

private:
    struct Slot {
        int message = -1;
        float countdown = 0;
        /// Made when the slot first shows a message.
        TextBox* box = nullptr;

        bool isFree() const { return message < 0; }
    };

    static bool isSlot(int pBoxNum) { return pBoxNum >= 0 && pBoxNum < MAX_TEXT_BOXES; }
    bool isUpToDate(const Slot& pSlot) const;

    engine::Scene& mScene;
    Localisation& mLanguage;
    std::array<Slot, MAX_TEXT_BOXES> mSlots;
    WaitingIndicator* mEggTimer = nullptr;
};

}  // namespace tumbrix

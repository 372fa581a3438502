#pragma once

#include "engine/Log.h"
#include "shell/CameraPlacement.h"
#include "shell/LifeCycle.h"
#include "shell/PersistentScript.h"

namespace tumbrix {

/// One of the intro's three groups of pieces. They take a second to come and a second to go.
template <typename Piece, std::size_t COUNT>
class IntroContainer : public engine::Object, public LifeCycleGroup<Piece, COUNT> {
public:
    void StartAppearing() {
        fitToScreen();
        for (Piece* piece : this->mParts) piece->StartAppearing(SECONDS_TO_COME_OR_GO);
        engine::log::info("Activated {}", mName);
    }

    void StartDisappearing() {
        engine::log::info("{} starting disappear", mName);
        for (Piece* piece : this->mParts) {
            if (piece->IsAppearing() || piece->IsFullyOnScreen())
                piece->StartDisappearing(SECONDS_TO_COME_OR_GO);
        }
    }

    void SetToDisappearComplete() {
        for (Piece* piece : this->mParts) piece->SetToDisappearComplete();
    }

protected:
    /// `pName` is what the log calls the group; `pNaturalWidth` the width that its poses are laid out for.
    IntroContainer(const engine::Spawn& pSpawn, const char* pName, float pNaturalWidth)
        : Object(pSpawn), mName(pName), mNaturalWidth(pNaturalWidth) {}

    const char* name() const { return mName; }

private:
    static constexpr float SECONDS_TO_COME_OR_GO = 1;

    /// Every frame, or a resized window could leave the buttons out of reach.
    void onAfterFrame() final { fitToScreen(); }

    void fitToScreen() {
        constexpr float WIDEST = 8;
        const float width = std::min(2 * screen().getVisibleScreenRightXDistFromCentre() - 2, WIDEST);
        for (Piece* piece : this->mParts) piece->ReceiveAdjustFactor(width / mNaturalWidth);
    }

    const char* mName;
    float mNaturalWidth;
};

/// A group whose pieces are buttons, one of each of the item's `ITEM_TYPES`. A finger that stays on a button
/// presses it again each time its feedback ends.
template <typename Item>
class IntroButtonContainer : public IntroContainer<Item, Item::MAX> {
    using Base = IntroContainer<Item, Item::MAX>;

public:
    void StartDisappearing() {
        for (Item* item : this->mParts) item->cancelPressAdjustment();
        Base::StartDisappearing();
    }

    void SetToDisappearComplete() {
        engine::log::info("{} SET TO disappear COMPLETE", this->name());
        Base::SetToDisappearComplete();
    }

    /// One touch, in screen units. After a dialog has closed, the first frame with a touch for either row is
    /// swallowed by both.
    void handleInteraction(engine::Vec2 pPoint) {
        DialogUpkeep& dialogs = hub().dialogs();
        if (!this->IsFullyOnScreen() || dialogs.IsAnyIntroDialogOpen() ||
            dialogs.DealWithAnyDialogJustClosedFlags())
            return;
        for (Item* item : this->mParts) {
            if (!item->IsPressable() || item->IsPressAdjustmentShowing() ||
                !item->IsPointWithinHotspot(pPoint))
                continue;
            item->notifyTouchDetected();
            onPressed(item->type());
        }
    }

protected:
    IntroButtonContainer(const engine::Spawn& pSpawn, const char* pName, const char* pItemTemplate)
        : Base(pSpawn, pName, 7.5f) {
        for (int type = 0; type < Item::MAX; ++type) {
            this->mParts[type] =
                &pSpawn.scene.create<Item>(pItemTemplate, static_cast<typename Item::ITEM_TYPES>(type));
        }
        SetToDisappearComplete();
    }

private:
    virtual void onPressed(typename Item::ITEM_TYPES pType) = 0;

    void onFrame() final {
        for (const engine::Pointer& pointer : this->scene().input().frame().pointers)
            handleInteraction(screen().toScreenUnits(pointer.position));
    }
};

}  // namespace tumbrix

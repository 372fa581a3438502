/*
 * Shows the row of option buttons and carries out their presses. An item's type picks both its
 * image and its path onto the screen from one table, and the container passes a press on to the
 * dialogs or starts a game. The play button alone changes its look, with the lock state of the
 * selected level.
 */
#include "menus/OtherOptionContainerScript.h"

namespace tumbrix {
namespace {

namespace log = engine::log;
using Item = OtherOptionItemScript;

struct ItemLook {
    Item::AVAILABLE_IMAGE image;
    PosePair poses;
};

// Indexed by item type, so the rows must keep the order of `ITEM_TYPES`. Each holds an image, then
// the poses to start from and to end in: the last button moves from (-1.5, 0) to (-1.75, -2.5).
constexpr ItemLook ON_DATA[Item::MAX] = {
    {Item::INSTRUCT_ENABLED, {{{-3, 0}}, {{-3.25f, -3.5f}, 1.3f, 0, 1}}},
    {Item::PLAY_ENABLED, {{{0, 0}}, {{0, -2.25f}, 1.5f, 0, 1}}},
    {Item::RATE_ENABLED, {{{1.5f, 0}}, {{1.75f, -2.5f}, 1.3f, 0, 1}}},
    {Item::PRIVACY_ENABLE, {{{3, 0}}, {{3.25f, -3.5f}, 1.3f, 0, 1}}},
    {Item::LOCALE_ENABLED, {{{-1.5f, 0}}, {{-1.75f, -2.5f}, 1.3f, 0, 1}}},
};

}  // namespace

void OtherOptionItemScript::StartAppearing(float pTimeToAppearFor) {
    startAppearing(ON_DATA[itemType].poses, pTimeToAppearFor);
}

// The type is tested first, so the other buttons never ask for the progress.
bool OtherOptionItemScript::isLocked() const {
    return itemType == PLAY_CURRENT_LEVEL &&
           hub().progress().IsLevelLocked(hub().progress().GetSelectedLevelNumber());
}

void OtherOptionItemScript::onFrame() {
    advance();
    // Asked anew each frame, so the lock comes and goes as the arrows of the level strip move the
    // selection.
    showImage(isLocked() ? PLAY_LOCKED_BASE_FRAME : ON_DATA[itemType].image);
    SetTransform(pressAdjustedPose());
}

void OtherOptionContainerScript::onPressed(Item::ITEM_TYPES pType) {
    DialogUpkeep& dialogs = hub().dialogs();
    switch (pType) {
        case Item::SHOW_INSTRUCTIONS:
            log::info("Show Instructions Selected....");
            playSound(sound::BUTTON_PRESS_02);
            dialogs.RequestInstructionsON();
            break;
        case Item::PLAY_CURRENT_LEVEL:
            log::info("PLAY Current level....");
            playSound(sound::BUTTON_PRESS_03);
            log::info("Calling PersistentScript:PrepareForNewGame()");
            hub().PrepareForNewGame(hub().progress().GetSelectedLevelNumber(), true);
            break;
        case Item::RATE_GAME:
            log::info("Rate App....");
            // Puts up the yes/no dialog first; nothing else is done about rating here.
            dialogs.UserHasRequestedYesNoDialogOnScreen(true);
            break;
        case Item::PRIVAC:
            log::info("Privacy Options....");
            playSound(sound::BUTTON_PRESS_03);
            dialogs.UserHasRequestedGDPRDialogOnScreen();
            break;
        case Item::LOCALE_BTN:
            log::info("Locale Options....");
            playSound(sound::BUTTON_PRESS_03);
            dialogs.UserHasRequestedLocaleDialogOnScreen();
            break;
        // `MAX` is the count of the types and not a button. Naming it instead of writing a
        // `default` lets a compiler warn when a new type has no case.
        case Item::MAX: break;
    }
}

}  // namespace tumbrix

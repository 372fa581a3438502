/*
 * Turns a press on the level strip into a new selection or a new game. The arrows only change the
 * progress, from which the items take their images on their next frame.
 */
#include "menus/LevelSelectContainerScript.h"

namespace tumbrix {
namespace {

namespace log = engine::log;
using Item = IntroLevelSelectItemScript;

// A locked level is passed over without a log line or a new game.
void playIfUnlocked(int pLevel, const char* pWhich) {
    if (!hub().progress().IsLevelUnlocked(pLevel)) return;
    log::info("PLAY {} level....", pWhich);
    hub().PrepareForNewGame(pLevel, true);
}

}  // namespace

void LevelSelectContainerScript::onPressed(Item::ITEM_TYPES pType) {
    switch (pType) {
        case Item::PREV_BUTTON:
            log::info("Selected Previous level....");
            hub().progress().SelectPreviousLevel();
            playSound(sound::BUTTON_PRESS_02);
            break;
        case Item::NEXT_BUTTON:
            log::info("Selected Next level....");
            hub().progress().SelectNextLevel();
            playSound(sound::BUTTON_PRESS_02);
            break;
        // Starts the neighbour directly; the selection is not moved here.
        case Item::PREV_LEVEL_LOW_LAYER: playIfUnlocked(Item::levelOf(pType), "Previous"); break;
        case Item::NEXT_LEVEL_LOW_LAYER: playIfUnlocked(Item::levelOf(pType), "Next"); break;
        case Item::CUR_LEVEL_LOW_LAYER:
            // Comes before the lock is looked at, so a locked level gets the sound too.
            playSound(sound::BUTTON_PRESS_03);
            playIfUnlocked(Item::levelOf(pType), "Current");
            break;
        default: break;
    }
}

}  // namespace tumbrix

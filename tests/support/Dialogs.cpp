/*
 * Looks up dialogs and option buttons in the running scene and works them by simulated touch, then
 * runs some frames so that the game can respond.
 */
#include "support/Dialogs.h"

#include "shell/CameraPlacement.h"

namespace tumbrix {

bool isDialogOpen(Driver& pGame) { return !pGame.scene().findAll<engine::Canvas>().empty(); }

engine::Canvas& frontDialog(Driver& pGame) {
    if (!isDialogOpen(pGame)) throw engine::Error("no dialog is open");
    // The last canvas found is taken as the one in front.
    return *pGame.scene().findAll<engine::Canvas>().back();
}

const std::string& textOf(Driver& pGame, const char* pLabel) {
    return frontDialog(pGame).widget(pLabel).label.text();
}

void tapButton(Driver& pGame, const char* pButton) {
    engine::Canvas& dialog = frontDialog(pGame);
    // The widget's centre is in canvas coordinates, while `tap` wants screen units, so it is
    // converted at the current screen size.
    pGame.tap(screen().toScreenUnits(dialog.areaOf(dialog.widget(pButton)).centre()));
    pGame.wait(1);
}

void pressOption(Driver& pGame, OtherOptionItemScript::ITEM_TYPES pOption) {
    const auto items = pGame.scene().findAll<OtherOptionItemScript>();
    const auto item = std::ranges::find(items, pOption, &OtherOptionItemScript::type);
    if (item == items.end()) throw engine::Error("the options row is not on screen");
    pGame.touch((*item)->sprite().position());
    pGame.wait(5);
    pGame.release();
    pGame.wait(20);
}

}  // namespace tumbrix

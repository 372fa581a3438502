/*
 * Brings the intro on and takes it off as one screen. `ManualUpdate()` compares what the hub
 * requires with the state of the group and starts a change only when the two differ; the three
 * containers then animate their own pieces. Because the title alone answers
 * `IsDisappearComplete()`, it also decides when the intro may appear again.
 */
#include "menus/IntroMasterScript.h"

namespace tumbrix {

namespace log = engine::log;

IntroTitleContainerScript::IntroTitleContainerScript(const engine::Spawn& pSpawn)
    : IntroContainer(pSpawn, "Title Graphic", 6.5f) {
    // A piece holds its data by reference, so the rows have to be static, as those of
    // `TITLE_PIECES` are.
    std::ranges::transform(TITLE_PIECES, mParts.begin(), [this](const TitlePieceData& piece) {
        return &scene().create<IntroTitlePiece>(std::string("Prefabs/IntroPrefabs/") + piece.templateName,
                                                piece);
    });
}

IntroMasterScript::IntroMasterScript(const engine::Spawn& pSpawn)
    : Object(pSpawn),
      introTitle(scene().create<IntroTitleContainerScript>("Prefabs/IntroPrefabs/IntroTitleContainer")),
      introLevelSel(scene().create<LevelSelectContainerScript>("Prefabs/IntroPrefabs/LevelSelectContainer")),
      introOtherOptions(
          scene().create<OtherOptionContainerScript>("Prefabs/IntroPrefabs/OtherOptionContainer")) {
    mParts = {&introTitle, &introLevelSel, &introOtherOptions};
    // The button rows do this in their own constructors, but the title does not.
    SetToDisappearComplete();
}

void IntroMasterScript::ManualUpdate() {
    if (!hub().IsGameControllerRequiringIntro()) {
        // Already leaving or gone. Without this test, every further call would start the
        // disappearing again.
        if (!IsAppearing() && !IsFullyOnScreen()) return;
        log::info("Calling Intro Disappear func");
        return StartDisappearing();
    }
    // Even a change from the intro to itself must see it gone first, or that change would never complete.
    if (hub().GetGameControllerScript().IsTransitionOffUnderway() || !IsDisappearComplete()) return;
    log::info("Calling Intro Appear func");
    StartAppearing();
}

void IntroMasterScript::StartAppearing() {
    log::info("Intro Appearing");
    introTitle.StartAppearing();
    introLevelSel.StartAppearing();
    introOtherOptions.StartAppearing();
}

// The button rows have their own version of this call, which first cancels any press adjustment
// still showing.
void IntroMasterScript::StartDisappearing() {
    log::info("Intro Disappearing");
    introTitle.StartDisappearing();
    introLevelSel.StartDisappearing();
    introOtherOptions.StartDisappearing();
}

void IntroMasterScript::SetToDisappearComplete() {
    introTitle.SetToDisappearComplete();
    introLevelSel.SetToDisappearComplete();
    introOtherOptions.SetToDisappearComplete();
}

}  // namespace tumbrix

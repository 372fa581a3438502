/*
 * Steps the master of the current area each frame and changes area in two stages.
 * `SetRequired_GameArea` notes the target and starts the outgoing master disappearing; `onFrame`
 * then polls that master and switches once it is done. All levels share one master, so going from
 * level to level resets it.
 */
#include "shell/GameControllerScript.h"

#include <algorithm>

#include "engine/Log.h"
#include "shell/EdgeMaskScript.h"
#include "shell/PersistentScript.h"

namespace tumbrix {

GameControllerScript::GameControllerScript(const engine::Spawn& pSpawn) : Object(pSpawn), mBackdrop(scene()) {
    if (!becomeInstance(*this)) return;
    scene().display().neverSleep();
    intro_Container = &scene().createBound<IntroMaster>(prefab::INTRO_MASTER);
    inGameContainer = &scene().createBound<LevelMaster>(prefab::LEVEL_MASTER);
}

void GameControllerScript::onFirstFrame() {
    scene().create<EdgeMaskControlScript>("Prefabs/Overlay/EdgeMaskController");
    mBackdrop.createLayers();
}

void GameControllerScript::onFrame() {
    currentGameArea == INTRO ? mBackdrop.wander()
                             : mBackdrop.AttemptBeginSkyTransition(Backdrop::skyOfLevel(currentGameArea));
    mBackdrop.MaintainSky();
    // Comes before the stepping, so a new area's master runs in the very frame of the change.
    if (transitionOffUnderway) tryToCompleteChange();
    stepCurrentMaster();
}

void GameControllerScript::SetRequired_GameArea(int pArea) {
    if (transitionOffUnderway) {
        engine::log::info("GameControllerScript: Transition Off already in progress");
        return;
    }
    engine::log::info("Beginning Transition between Game areas");
    transitionOffUnderway = true;
    // Out-of-range requests are pulled in: 99 becomes level 15 and -1 the intro.
    requiredGameArea = std::clamp<int>(pArea, INTRO, LAST_LEVEL);

    mBackdrop.DisappearClouds();
    if (currentGameArea == INTRO) intro_Container->StartDisappearing();
    if (isLevel(currentGameArea)) inGameContainer->StartDisappearing(true);
}

int GameControllerScript::GetTileWidthOfSpecifiedLevel(int pLevel) {
    return LEVEL_WIDTHS_IN_TILES[std::clamp<int>(pLevel, INTRO, MAX_GAME_AREAS)];
}

void GameControllerScript::tryToCompleteChange() {
    const int outgoing = currentGameArea;
    if (outgoing == INTRO) {
        if (!intro_Container->IsDisappearComplete()) return;
        intro_Container->SetToDisappearComplete();
    } else if (isLevel(outgoing)) {
        if (!inGameContainer->IsDisappearComplete()) return;
        inGameContainer->ResetAllObjectsAndSelf();
    }
    currentGameArea = requiredGameArea;
    transitionOffUnderway = false;
    // Leaving `NO_AREA` is the start of the game, not a change of scene, so it does not count
    // towards an advert.
    if (outgoing != NO_AREA) hub().adverts().DecSceneCountAndShowInterstitialIfCountedDown(false);
}

void GameControllerScript::stepCurrentMaster() {
    AreaMaster* current = intro_Container;
    AreaMaster* other = inGameContainer;
    // `NO_AREA` is no level, so the intro's master is stepped then too.
    if (isLevel(currentGameArea)) std::swap(current, other);

    current->EnsureActive();
    current->ManualUpdate();
    other->EnsureInactive();
}

}  // namespace tumbrix

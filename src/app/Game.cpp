/*
 * Assembles the game's scene. It first binds script types to their prefabs, then picks an advert
 * service, and last creates the camera and the persistent script, which is handed that service by
 * reference.
 */
#include "app/Game.h"

#include "engine/ui/LocalAdverts.h"
#include "levelplay/InGameMasterScript.h"
#include "menus/EggTimerScript.h"
#include "menus/GUIBoxContainerScript.h"
#include "menus/IntroMasterScript.h"
#include "menus/LivePlayFinishedScript.h"
#include "menus/ModalDialogs.h"
#include "shell/CameraPlacement.h"
#include "shell/PersistentScript.h"

namespace tumbrix {

Game::Game(engine::Platform pPlatform, engine::Resources& pResources, const GameOptions& pOptions)
    : mScene(pPlatform, pResources, pOptions.seed) {
    mScene.bind<IntroMasterScript>(prefab::INTRO_MASTER);
    mScene.bind<InGameMasterScript>(prefab::LEVEL_MASTER);
    mScene.bind<EggTimerScript>(prefab::WAITING_INDICATOR);
    mScene.bind<GUIBoxContainerScript>(prefab::TEXT_BOX);
    mScene.bind<GDPRContainerScript>(prefab::CONSENT_DIALOG);
    mScene.bind<LocaleContainerScript>(prefab::LANGUAGE_DIALOG);
    mScene.bind<YesNoContainerScript>(prefab::YES_NO_DIALOG);
    mScene.bind<InstructContainerScript>(prefab::INSTRUCTIONS_DIALOG);
    mScene.bind<MessageBoxContainerScript>(prefab::MESSAGE_DIALOG);
    mScene.bind<LivePlayFinishedScript>(prefab::RESULTS_DIALOG);

    // The fallback is a member declared ahead of `mScene`, so it is built before the scene and
    // destroyed after it. Swapping the two members would leave the scene's scripts with a dangling
    // reference while the scene is torn down.
    engine::AdvertService* adverts = &mNoAdverts;
    if (pOptions.adverts) adverts = &mScene.create<engine::LocalAdverts>("Engine/LocalAdverts");

    mScene.create<CameraPlacement>("Prefabs/UnderlyingStuff/Camera");
    mScene.create<PersistentScript>("Prefabs/UnderlyingStuff/Persistent", *adverts);
}

}  // namespace tumbrix

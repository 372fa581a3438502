/*
 * Declares the object that owns the shell's services as members and lends them out by reference,
 * so those references last only as long as the hub does. The game controller is different: the
 * scene creates it, and the hub keeps just a pointer. Questions about the area come in two kinds,
 * one for the area the controller is in and one for the area required of it.
 */
#pragma once

#include "shell/AdvertPacing.h"
#include "shell/DialogUpkeep.h"
#include "shell/GameControllerScript.h"
#include "shell/Localisation.h"
#include "shell/Overlay.h"
#include "shell/Progress.h"
#include "shell/SoundService.h"

namespace tumbrix {

/// The hub: it builds the game, is everybody's way to the shell's services, and alone asks for changes of
/// area.
class PersistentScript final : public engine::Object, public engine::SingleInstance<PersistentScript> {
public:
    static constexpr int NUM_LAUNCHES_BEFORE_RATE_MESSAGE = 10;

    PersistentScript(const engine::Spawn& pSpawn, engine::AdvertService& pAdvertService);

    Progress& progress() { return mProgress; }
    SoundService& sounds() { return mSounds; }
    Localisation& language() { return mLanguage; }
    DialogUpkeep& dialogs() { return mDialogs; }
    Overlay& overlay() { return mOverlay; }
    AdvertPacing& adverts() { return mAdverts; }
    // The pointer is null until InitialiseVariablesAndObjects has created the controller, so this
    // and the area questions below must not be used before that.
    GameControllerScript& GetGameControllerScript() { return *mainGameController; }

    // A request that comes while the area is changing is refused, and not tried again.
    void PrepareForNewGame(int pStartLevel, bool pStartPlay);
    void PrepareForQuitToIntro();
    void PrepareForNextLevel();
    // Passes the number as it is stored, so the selection stays the same and only the running
    // score is reset.
    void PrepareForReplayLevel() { PrepareForNewGame(mProgress.selectedLevelNumber(), true); }

    bool IsGameControllerOnIntro() const { return mainGameController->GetCurrentGameArea() == INTRO; }
    bool IsGameControllerRequiringIntro() const { return mainGameController->GetRequiredGameArea() == INTRO; }
    bool IsGameControllerOnLiveLevel() const { return isLevel(mainGameController->GetCurrentGameArea()); }
    bool IsGameControllerRequiringLiveLevel() const {
        return isLevel(mainGameController->GetRequiredGameArea());
    }

private:
    void InitialiseVariablesAndObjects();
    void onFirstFrame() override;
    void onFrame() override;
    void onDraw(engine::Pass pPass, engine::DrawList& pList) const override;
    void onDestroy() override { mDialogs.destroyAll(); }
    void handleBackKey();

    // The order of these members is the order in which they are built. mLanguage is given
    // mProgress, and mOverlay is given mLanguage, so both must stay below what they use. mDialogs
    // receives the whole hub while mOverlay and mAdverts do not exist yet.
    Progress mProgress;
    SoundService mSounds;
    Localisation mLanguage;
    DialogUpkeep mDialogs;
    Overlay mOverlay;
    AdvertPacing mAdverts;
    GameControllerScript* mainGameController = nullptr;
};

// Dereferences Instance without a check, so it may be called only while a hub is registered.
inline PersistentScript& hub() { return *PersistentScript::Instance; }

inline void playSound(sound::SOUND_FX_ONESHOT pSound) { hub().sounds().PlayOneShotSound(pSound, 1); }

}  // namespace tumbrix

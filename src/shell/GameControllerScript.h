#pragma once

#include "engine/Object.h"
#include "shell/Backdrop.h"
#include "shell/Contracts.h"
#include "shell/GameAreas.h"

namespace tumbrix {

/// The main loop: steps the master of the current area, and changes area once that master has disappeared.
class GameControllerScript final : public engine::Object,
                                   public engine::SingleInstance<GameControllerScript> {
public:
    explicit GameControllerScript(const engine::Spawn& pSpawn);

    /// Refused while a change is under way. Asking for the current area starts it afresh.
    void SetRequired_GameArea(int pArea);

    int GetCurrentGameArea() const { return currentGameArea; }
    int GetRequiredGameArea() const { return requiredGameArea; }
    bool IsTransitionOffUnderway() const { return transitionOffUnderway; }
    int GetNumStarsCollected() const { return inGameContainer->GetNumStarsCollected(); }
    static int GetTileWidthOfSpecifiedLevel(int pLevel);

    /// The backdrop's focus. It only moves vertically, and only on the intro.
    static float getCurrentMapXPAtScreenCentre() { return 0; }
    float getCurrentMapYPAtScreenCentre() const { return mBackdrop.focusY(); }
    void AttemptBeginSkyTransition(int pTargetSky) { mBackdrop.AttemptBeginSkyTransition(pTargetSky); }

private:
    void onFirstFrame() override;
    void onFrame() override;
    void tryToCompleteChange();
    void stepCurrentMaster();

    IntroMaster* intro_Container = nullptr;
    LevelMaster* inGameContainer = nullptr;
    Backdrop mBackdrop;
    int currentGameArea = NO_AREA;
    int requiredGameArea = INTRO;
    bool transitionOffUnderway = false;
};

}  // namespace tumbrix

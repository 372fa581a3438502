/*
 * Runs the shell from one object: it sets the game up once, then gives its services their turn in
 * each frame. Setup creates the game controller before asking it for an area, and loads the
 * progress before counting the launch. Starting or leaving a game updates Progress first and then
 * asks the controller for the new area.
 */
#include "shell/PersistentScript.h"

#include "engine/Log.h"

namespace tumbrix {

namespace log = engine::log;

PersistentScript::PersistentScript(const engine::Spawn& pSpawn, engine::AdvertService& pAdvertService)
    : Object(pSpawn),
      mProgress(scene().system().dataFolder(), scene().system().fileWriter()),
      mSounds(scene()),
      mLanguage(scene(), mProgress),
      mDialogs(*this),
      mOverlay(scene(), mLanguage),
      mAdverts(scene(), pAdvertService) {
    // If becomeInstance answers false, nothing is created or loaded here and mainGameController
    // stays null.
    if (becomeInstance(*this)) InitialiseVariablesAndObjects();
}

void PersistentScript::InitialiseVariablesAndObjects() {
    scene().create<IntroTuneScript>("Prefabs/Audio/IntroTune");
    mainGameController = &scene().create<GameControllerScript>("Prefabs/UnderlyingStuff/GameController");
    mOverlay.createEggTimer();
    PrepareForQuitToIntro();
    log::info("[PersistentClass]Persistent Data Object is Awake");

    // The callback runs only if no save was read. DetectLanguage has then loaded the texts
    // already, so loadSavedLanguage is left for the case where the slot came from the file.
    if (mProgress.AttemptLoadData([this] { return mLanguage.DetectLanguage(); }))
        mLanguage.loadSavedLanguage();
    mProgress.countLaunch();
    log::info("NumLaunches = {}", mProgress.numLaunches());
}

void PersistentScript::onFirstFrame() {
    // This launch is already counted. A new save starts at 1, so the first start sees 2 and the
    // tenth sees 11, the first count above 10. After a restart from 0 it takes eleven starts.
    if (!mProgress.userHasFollowedRateLink() && mProgress.numLaunches() > NUM_LAUNCHES_BEFORE_RATE_MESSAGE) {
        mDialogs.UserHasRequestedMessageDialogOnScreen(true);
        mProgress.restartLaunchCountUnsaved();
    }
    mAdverts.InitVelmorAds();
}

void PersistentScript::onDraw(engine::Pass pPass, engine::DrawList& pList) const {
    if (pPass == engine::Pass::CANVAS) mDialogs.expectPictures(pList);
}

void PersistentScript::onFrame() {
    mProgress.reportSaveFailures();
    handleBackKey();
    mSounds.LoadNextSound();
    mDialogs.maintain();
    mAdverts.MaintainAds();
    mOverlay.countDown();
    mOverlay.showRequiredTextBoxes(false);
}

void PersistentScript::handleBackKey() {
    if (!scene().input().frame().backKeyHeld) return;
    // Asks the controller directly, so unlike PrepareForQuitToIntro it leaves the running score
    // alone.
    IsGameControllerOnIntro() ? scene().requestQuit() : mainGameController->SetRequired_GameArea(INTRO);
}

void PersistentScript::PrepareForNewGame(int pStartLevel, bool pStartPlay) {
    mProgress.selectForNewGame(pStartLevel);
    // Without play, the level is only selected and the running score cleared; the area stays as it
    // is.
    if (!pStartPlay) return;
    mDialogs.dismissResults();
    log::info("PrepareForNewGame: Calling GameControllerScript to tell it which area to go to");
    mainGameController->SetRequired_GameArea(pStartLevel);
}

void PersistentScript::PrepareForQuitToIntro() {
    mProgress.SetRunningScore(0);
    mainGameController->SetRequired_GameArea(INTRO);
}

void PersistentScript::PrepareForNextLevel() {
    mProgress.moveOnToNextLevel();
    // The selection already holds this number, so selectForNewGame clears the score and returns
    // without another save.
    PrepareForNewGame(mProgress.GetSelectedLevelNumber(), true);
}

}  // namespace tumbrix

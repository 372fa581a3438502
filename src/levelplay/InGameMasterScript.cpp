/*
 * Runs one play of a level, from loading the map to asking for the results. `ManualUpdate` is the
 * frame: it begins a play when the UI is passive, handles the first touch, moves the ball, lets
 * the rules judge what it met, and then scrolls and draws around it. `mPlay` holds the state that
 * these steps share. The play ends through `StartDisappearing` and a reset, which makes the UI
 * passive again and so lets the next update begin another.
 */
#include "levelplay/InGameMasterScript.h"

#include <utility>

#include "engine/Log.h"
#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

namespace log = engine::log;
using engine::Vec2;

constexpr float SECONDS_TO_LEAVE = 1;
constexpr float TOUCH_MESSAGE_SECONDS = 2;

/// Hands on what has just been made, and tells the log.
template <typename Made>
Made instantiated(Made&& pMade, const char* pName) {
    // The object is already made when this runs, as arguments are evaluated before the call.
    log::info("{} instantiated", pName);
    // For an object that the scene owns, `Made` is a reference and the same object is handed on.
    // For a temporary it is a value, which is moved out so that no reference to the temporary
    // remains.
    return std::forward<Made>(pMade);
}

}  // namespace

InGameMasterScript::InGameMasterScript(const engine::Spawn& pSpawn)
    : Object(pSpawn),
      liveGameMap(instantiated(scene().create<CurrentLiveMapScript>("Prefabs/InGamePrefabs/CurrentLiveMap"),
                               "InGame MAP")),
      inGameUIArray(instantiated(scene().create<InGameUIArrayScript>("Prefabs/InGamePrefabs/InGameUIArray"),
                                 "InGame UI")),
      collisionData(instantiated(MapTileCollideScript(), "Collision Database Object")),
      mRisingWater(instantiated(
          scene().create<RisingWaterArrayScript>("Prefabs/InGamePrefabs/RisingWaterArray"), "Rising Water")),
      mFireworks(scene()),
      mMapInteractions(instantiated(NonReflectEventsScript(), "Non Reflect Events Object")),
      gameBall(instantiated(scene().create<GameBallScript>("Prefabs/InGamePrefabs/BallStuff/GameBall"),
                            "Game Ball")),
      mCelebration(mFireworks, scene().random()) {}

void InGameMasterScript::ManualUpdate() {
    if (inGameUIArray.IsPassive()) beginPlay();
    // Runs before the ball moves, so a play that ends in this frame starts its countdown in the
    // next.
    countDownToResults();

    placePortals();
    awaitFirstTouch();
    inGameUIArray.ManualUpdate();

    moveBall();
    placePortals();  // Again, now that the view has moved. It is also what gives the portals their pace.
    showWater();
    // The results come at the countdown's end or when the ball is off the screen, whichever is
    // first.
    if (mPlay.hasEnded() && gameBall.isMode_OFFSCREEN() && !IsDisappearComplete())
        requestResults(mPlay.hasWon() ? "exit" : "dead");

    // No new bursts join once the level is disappearing, but the step below still runs so that the
    // old ones can fade.
    if (mPlay.hasWon() && !mPlay.mIsDisappearing) mCelebration.step(liveGameMap, mPlay.state.stars);
    mFireworks.step(liveGameMap);
}

void InGameMasterScript::beginPlay() {
    inGameUIArray.StartAppearing();
    hub().overlay().ShowEggTimer();

    const int level = hub().progress().GetSelectedLevelNumber();
    hub().progress().ClearLevelCompletedFlag();
    hub().GetGameControllerScript().AttemptBeginSkyTransition(Backdrop::skyOfLevel(level));

    log::info("InGame MAP extracting level data");
    log::info("Make sure I see this");
    // If the level cannot be loaded, the play is abandoned before anything below reads the map.
    if (liveGameMap.ExtractSerializedMapIfAvailable(level) != level) return hub().PrepareForQuitToIntro();

    mPlay.state.waterLine = 0;
    // The row count and the entry cell belong to the map just extracted, so these lines cannot
    // move above it.
    mPlay.rules = {MapConstants::getSelectedLevelWaterRiseRate(), liveGameMap.getTotalRows()};
    gameBall.ReceiveEntranceExitMapCoords(liveGameMap.entryCell().centre());
    log::info("InGame MAP switching to live");
    liveGameMap.startLiveGameLevel();
}

void InGameMasterScript::countDownToResults() {
    if (!mPlay.hasEnded()) return;
    mPlay.mCountdownToLivePlayFinished -= engine::FRAME_SECONDS;
    // This holds in later frames too, but `requestResults` acts only once in a play.
    if (mPlay.mCountdownToLivePlayFinished <= 0) requestResults("countdown");
}

void InGameMasterScript::placePortals() {
    Vec2 exit = liveGameMap.getExitTileCtrTranslate();
    // Uses the copy of the exit nearest to the middle of the view: on a map of 40 columns, an exit
    // 38 to the right is placed 2 to the left.
    exit.x = liveGameMap.nearestCopyX(exit.x, 0);
    inGameUIArray.ReceiveEntranceAndExitCoords(liveGameMap.getEntryTileTranslate(), exit);
}

void InGameMasterScript::awaitFirstTouch() {
    // `exchange` answers the old flag, so this branch runs once. It is reached only when a touch
    // has occurred, and so cannot use the flag up early. Later frames go to the other branch,
    // which still hides the egg timer if the touch came before the map was fully on screen.
    if (inGameUIArray.HasFirstTouchOccurred() && !std::exchange(mPlay.firstTouchHandled, true)) {
        if (inGameUIArray.WasFirstTouchOnQuit()) {
            gameBall.startExploding(SECONDS_TO_LEAVE);
        } else if (!mPlay.mIsDisappearing) {  // Or a touch just before the back key would revive the ball.
            gameBall.ReceiveFirstTouchNotificationFromUI();
            playSound(sound::LAUNCH);
        }
    } else if (liveGameMap.IsFullyOnScreen() && !std::exchange(mPlay.touchScreenMessageRequested, true)) {
        hub().overlay().HideEggTimer();
        log::info(LEVEL_READY_LOG);
        hub().overlay().requestOverlayMessage(TOUCH_SCREEN_TO_BEGIN, TOUCH_MESSAGE_SECONDS);
    }
}

void InGameMasterScript::moveBall() {
    // Only a ball in play is moved by the physics, and so only it meets the rules.
    const bool wasInPlay = gameBall.isMode_INPLAY();
    // Drops the last frame's events before the ball's update gathers new ones; otherwise the rules
    // would meet them twice.
    mMapInteractions.ResetObject();
    gameBall.ManualUpdate(engine::FRAME_MILLIS,
                          {liveGameMap, collisionData, mMapInteractions, hub().sounds()},
                          inGameUIArray.GetSliderPosAsDegreesPerSec());
    if (wasInPlay) {
        // The mode was read before the update, so a ball whose mode changes during its move still
        // has that frame's events judged. The rules get this object as well, to report back to.
        mPlay.rules.playFrame(mPlay.state, mMapInteractions.events(), gameBall.meshPoints(), liveGameMap,
                              *this);
    }
    // The map follows the ball's new position first, and the ball is then placed by the scrolled
    // map. The other way round it would be drawn with the scroll of the frame before.
    liveGameMap.ManualUpdate(gameBall.positionInMap());
    gameBall.UpdateTransformAfterMapScroll(liveGameMap);
}

void InGameMasterScript::showWater() { mRisingWater.ManualUpdate(mPlay.state.waterLine, liveGameMap); }

void InGameMasterScript::requestResults(const char* pCause) {
    // The first cause wins, and later requests in the same play are ignored.
    if (std::exchange(mPlay.mTriggeredPlayFinishedDialog, true)) return;
    if (mPlay.hasWon()) recordStars();
    log::info("Triggerring Play Done after {}", pCause);
    hub().dialogs().UserHasRequestedPlayOver_DialogOnScreen(!mPlay.hasWon(), mPlay.hasWon(), true);
}

void InGameMasterScript::recordStars() {
    Progress& progress = hub().progress();
    const int level = progress.GetSelectedLevelNumber();
    // Keeps the best result: 2 stars after an earlier 3 leave 3 stored.
    if (mPlay.state.stars > progress.GetNumStarsCollected(level))
        progress.SetNumStarsCollected(level, mPlay.state.stars);
}

void InGameMasterScript::StartDisappearing(bool pExplodeBall) {
    mPlay.mIsDisappearing = true;
    inGameUIArray.StartDisappearing();
    liveGameMap.StartDisappearing(SECONDS_TO_LEAVE);
    // A ball in another mode is left to finish what it is doing, as a new explosion would cut that
    // short.
    if (pExplodeBall &&
        (gameBall.isMode_APPEARING() || gameBall.isMode_WAITINGTOSTART() || gameBall.isMode_INPLAY())) {
        gameBall.startExploding(SECONDS_TO_LEAVE);
    }
    mFireworks.fadeOut();
    mRisingWater.StartFadeOff();
    if (hub().overlay().IsEggTimerOn()) hub().overlay().HideEggTimer();
}

// Only the controller resets the level, and only once all of it has disappeared. Resetting any sooner would
// make the map passive, and the change of area would wait for it for ever.
void InGameMasterScript::ResetAllObjectsAndSelf() {
    ResetSubObjects();
    ResetVariables();
}

void InGameMasterScript::ResetSubObjects() {
    mFireworks.reset();
    mRisingWater.ResetObject();
    // Being passive is what makes the next `ManualUpdate` call `beginPlay`.
    inGameUIArray.ResetAllToPassive();
    liveGameMap.ResetToPassive();
    gameBall.ResetBall();
}

}  // namespace tumbrix

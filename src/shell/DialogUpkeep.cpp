/*
 * Turns requests and button answers, which callers leave as flags, into dialogs created, filled,
 * shown or destroyed. Once a frame `maintain` walks the six slots: a slot's `requested` flag says
 * whether its dialog should be up, and the slot creates or closes the dialog to match. Each
 * `Maintain` method with answer flags takes them before it looks at the request, so an answer
 * closes the dialog instead of letting it be shown again. The consequences, such as changing
 * level, storing consent or opening a link, go out through the hub.
 */
#include "shell/DialogUpkeep.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

namespace log = engine::log;

// Only the path: `LinkToRateApp` puts the scheme and host from the settings in front of it.
constexpr const char* STORE_PAGE = "/store/apps/details?id=com.marvoth.tumbrix";

/// Answers whether the flag was set, and clears it.
bool take(bool& pFlag) { return std::exchange(pFlag, false); }

// The order of the keys is the order of the paragraphs. Finishing the last level gives four: well
// done, the two completion lines and the closing one. A game over with the next level locked gives
// just two, the opening and the closing one.
std::vector<const char*> resultsTextKeys(bool pGameOver, bool pOnLastLevel, bool pNextIsLocked) {
    std::vector<const char*> keys{pGameOver ? "gameovermainnexttime" : "gameovermainWelldone"};
    if (!pGameOver && pOnLastLevel) {
        keys.push_back("gameovermaingamecompletel1");
        keys.push_back("gameovermaingamecompletel2");
    } else if (!pNextIsLocked) {
        keys.push_back("gameovermainnextavailable");
    }
    keys.push_back("gameovermainnchooseoption");
    return keys;
}

}  // namespace

// No dialog is created here. The slots keep only paths and names, and the pictures are gathered
// from the templates, so they can be expected before any dialog exists.
DialogUpkeep::DialogUpkeep(PersistentScript& pHub)
    : mHub(pHub),
      mYesNo(pHub.scene(), prefab::YES_NO_DIALOG, "YesNo"),
      mLocale(pHub.scene(), prefab::LANGUAGE_DIALOG, "Locale"),
      mInstructions(pHub.scene(), prefab::INSTRUCTIONS_DIALOG, "Instructions"),
      mMessage(pHub.scene(), prefab::MESSAGE_DIALOG, "Message"),
      mPlayOver(pHub.scene(), prefab::RESULTS_DIALOG, "PlayOver"),
      mGDPR(pHub.scene(), prefab::CONSENT_DIALOG, "GDPR") {
    engine::Resources& resources = pHub.scene().resources();
    // The slots are of different types and cannot share an array, so a fold over the comma
    // operator visits them one by one.
    const auto addSheets = [&](const auto&... slots) {
        (engine::Canvas::addTexturesOf(resources.templateAt(slots.templatePath()), resources, mSheets), ...);
    };
    addSheets(mYesNo, mLocale, mInstructions, mMessage, mPlayOver, mGDPR);
}

void DialogUpkeep::maintain() {
    MaintainYesNoDialog();
    MaintainLocaleDialog();
    MaintainInstructionsDialog();
    MaintainMessageDialog();
    MaintainPlayOverDialog();
    MaintainGDPR();
}

// Closing also withdraws each request; otherwise the next `maintain` would create the dialogs
// again.
void DialogUpkeep::destroyAll() {
    const auto close = [](auto&... slots) { (slots.close("destroyAll"), ...); };
    close(mGDPR, mLocale, mInstructions, mMessage, mPlayOver, mYesNo);
}

void DialogUpkeep::expectPictures(engine::DrawList& pList) const {
    for (const engine::Texture* sheet : mSheets) pList.expect(*sheet);
}

bool DialogUpkeep::IsAnyIntroDialogOpen() const {
    return IsGDPRDialogOpen() || IsLocaleDialogOpen() || IsYesNoDialogOpen() || IsInstructDialogOpen() ||
           IsMessageDialogOpen();
}

bool DialogUpkeep::DealWithAnyDialogJustClosedFlags() {
    // The strip and the options row both ask, in no set order, so the first asker of a frame takes the
    // flags for all of that frame.
    const std::uint64_t frame = mHub.scene().frameNumber();
    // The first asker of a frame finds an older number here and works out the answer; later askers
    // find the same number and get the stored one. The empty optional equals no frame number, so
    // the very first call does the work even in frame 0.
    if (std::exchange(mJustClosedAskedInFrame, frame) == frame) return mJustClosedAnswer;
    mJustClosedAnswer = false;
    for (bool* flag : {&mGDPR.justClosed, &mLocale.justClosed, &mYesNo.justClosed, &mInstructions.justClosed,
                       &mMessage.justClosed}) {
        // `take` must run for every flag, even once the answer is true. Stopping at the first set
        // flag would leave the others to report a closing again in a later frame.
        mJustClosedAnswer |= take(*flag);
    }
    return mJustClosedAnswer;
}

// Only the step from not requested to requested is logged and heard, so asking again while a
// request stands is silent.
bool DialogUpkeep::request(bool& pRequested, const char* pWhat) {
    if (std::exchange(pRequested, true)) return false;
    announce(pWhat);
    return true;
}

void DialogUpkeep::announce(const char* pRequest) {
    log::info("[PersistentClass] User is requesting {}", pRequest);
    mHub.sounds().PlayOneShotSound(sound::BUTTON_PRESS_02, 1);
}

// The rate-the-app question

void DialogUpkeep::UserHasRequestedYesNoDialogOnScreen(bool pForRate) {
    if (pForRate) request(mYesNo.requested, "Yes No Dialog");
}

// Both marks are overwritten together, so the last call before `maintain` counts, and a call with
// neither set withdraws an earlier answer. If both are set, yes wins.
void DialogUpkeep::UserHasMadeYesNoChoice(bool pYes, bool pNo) {
    YesNo_YesPressed = pYes;
    YesNo_NoPressed = pNo;
    if (pYes || pNo) log::info("[PersistentClass] User says {}", pYes ? "YES" : "NO");
}

void DialogUpkeep::MaintainYesNoDialog() {
    // Taken before the request is checked, so that an answer given while no question stands is
    // dropped and cannot close the next question as it opens.
    const bool yes = take(YesNo_YesPressed);
    const bool no = take(YesNo_NoPressed);
    if (!mYesNo.requested) return;
    if (yes || no) {
        mYesNo.close();
    } else {
        mYesNo.keepOpen([this](YesNoDialog& dialog) {
            log::info("[PersistentClass] Asking Yes/No for Rate App");
            dialog.SetQuestionText(text("yesnorateapp"));
        });
    }
    if (yes) {
        log::info("[PersistentClass] Link to app store....");
        LinkToRateApp();
    }
}

// The language dialog

void DialogUpkeep::SetCurrentLanguageNumber(int pLanguageNum) {
    // Only withdraws the request; the dialog itself goes at the next `MaintainLocaleDialog`.
    mLocale.requested = false;
    mHub.language().choose(pLanguageNum);
}

void DialogUpkeep::MaintainLocaleDialog() {
    // Runs in every frame without a request too, which costs little: closing an empty slot returns
    // early and leaves `justClosed` alone.
    mLocale.requested ? mLocale.keepOpen() : mLocale.close("MaintainLocaleDialog");
}

// The instructions

void DialogUpkeep::RequestInstructionsOFF() {
    // Silent unless a request was standing. The dialog stays until `MaintainInstructionsDialog`
    // next runs.
    if (take(mInstructions.requested)) announce("Instructions Dialog OFF");
}

void DialogUpkeep::MaintainInstructionsDialog() {
    mInstructions.requested ? mInstructions.keepOpen() : mInstructions.close();
}

// The like-it message

void DialogUpkeep::UserHasRequestedMessageDialogOnScreen(bool pForLikeItRateIt) {
    if (pForLikeItRateIt) request(mMessage.requested, "Simple Message Dialog");
}

void DialogUpkeep::MaintainMessageDialog() {
    // Closing clears `requested` as well, so the check below returns and the dialog is not created
    // anew in the same call.
    if (take(Message_OKPressed)) mMessage.close("MaintainMessageDialog");
    if (!mMessage.requested) return;
    // The filling is skipped while the dialog is on screen, so the launch count restarts when the
    // message is shown and not on each frame.
    mMessage.keepOpen([this](MessageDialog& dialog) {
        log::info("[PersistentClass] Showing LikeitRateIt message dialog");
        dialog.SetBodyText(paragraphs({"likeitrateitline1", "likeitrateitline2", "likeitrateitline3"}));
        mHub.progress().restartLaunchCount();
    });
}

// The results

void DialogUpkeep::UserHasRequestedPlayOver_DialogOnScreen(bool pGameOver, bool pLevelDone,
                                                           bool pAttemptUnlock) {
    // The outcome is tested first, so a call with neither outcome leaves no request. A repeated
    // request stops here too, before it can overwrite the level and outcome of the results already
    // standing.
    if (!(pGameOver || pLevelDone) || !request(mPlayOver.requested, "Simple PlayOver Dialog")) return;
    mResultsLevel = mHub.progress().selectedLevelNumber();
    PlayOver_GameOver = pGameOver;
    // Done at once, ahead of `fillResults`, which looks up the lock when `maintain` later creates
    // the dialog.
    if (pLevelDone && pAttemptUnlock) mHub.progress().UnlockLevel(mHub.progress().GetNextLevelNumber());
}

void DialogUpkeep::MaintainPlayOverDialog() {
    const bool quit = take(PlayOver_QuitPressed);
    const bool next = take(PlayOver_PlayNextPressed);
    const bool replay = take(PlayOver_ReplayPressed);
    if (!quit && !next && !replay) {
        // Tests for a held dialog, not an open one: the results are filled and shown once, and not
        // again should they leave the screen unanswered.
        if (mPlayOver.requested && !mPlayOver.isHeld())
            mPlayOver.keepOpen([this](ResultsDialog& dialog) { fillResults(dialog); });
        return;
    }
    mPlayOver.close("MaintainPlayOverDialog");
    // The closing is dealt with right here, so nobody else needs to be told of it.
    ClearPlayOverDialogJustClosedFlag();
    // If several buttons were pressed before this frame, quit goes before next, and next before
    // replay.
    if (quit) return mHub.PrepareForQuitToIntro();
    // Must come before the hub prepares a level. With results of level 4 and the selection since
    // moved to 7, it goes back to 4 first.
    mHub.progress().SetSelectedLevelNumber(mResultsLevel);
    next ? mHub.PrepareForNextLevel() : mHub.PrepareForReplayLevel();
}

void DialogUpkeep::dismissResults() {
    // A press not yet acted on must go too, or the next `maintain` would still quit or start a
    // level.
    PlayOver_QuitPressed = PlayOver_PlayNextPressed = PlayOver_ReplayPressed = false;
    mPlayOver.close("dismissResults");
    ClearPlayOverDialogJustClosedFlag();
}

void DialogUpkeep::fillResults(ResultsDialog& pDialog) {
    Progress& progress = mHub.progress();
    const bool nextIsLocked = progress.IsLevelLocked(progress.GetNextLevelNumber());
    // Only a finished level needs the selection to be a level.
    const bool onLastLevel = !PlayOver_GameOver && progress.GetSelectedLevelNumber() == LAST_LEVEL;

    pDialog.ReceiveStateData(nextIsLocked, !nextIsLocked);
    pDialog.ReceiveText(paragraphs(resultsTextKeys(PlayOver_GameOver, onLastLevel, nextIsLocked)),
                        text("gameoverquitbutton"), text("gameoverreplaybutton"),
                        text(nextIsLocked ? "gameovernextlocked" : "gameoverplaynext"));
    if (PlayOver_GameOver) {
        log::info("[PersistentClass] Showing GameOVer version of PlayOver dialog");
        pDialog.SetAsGameOverVersion();
    } else {
        const int stars = progress.GetNumStarsCollected(progress.GetSelectedLevelNumber());
        log::info("[PersistentClass] Showing Level completed Version of PlayOver....");
        log::info("STARS = {}", stars);
        pDialog.SetAsLevelDoneVersion(stars);
    }
}

// Consent to personalised adverts

void DialogUpkeep::UserHasMadeGDPRChoice(bool pClickedAgree, bool pClickedDeny, bool pLinkToPolicy) {
    // The first answer holds until `MaintainGDPR` takes it; further clicks before then are ignored
    // and make no sound.
    if (GDPR_MessageReceived) return;
    GDPR_MessageReceived = {pClickedAgree, pClickedDeny, pLinkToPolicy};
    if (pClickedAgree || pClickedDeny) mHub.sounds().PlayOneShotSound(sound::BUTTON_PRESS_03, 1.2f);
    if (pLinkToPolicy) mHub.sounds().PlayOneShotSound(sound::BUTTON_PRESS_03, 0.8f);
}

void DialogUpkeep::MaintainGDPR() {
    if (const auto answer = std::exchange(GDPR_MessageReceived, std::nullopt))
        HandleReceivedMessageFromGDPRDialog(*answer);
    mGDPR.requested ? mGDPR.keepOpen() : mGDPR.close("MaintainGDPR");
}

// Every answer closes the dialog and ends the request. Following the policy link stores no
// consent, so the question returns only if it is requested again.
void DialogUpkeep::HandleReceivedMessageFromGDPRDialog(ConsentAnswer pAnswer) {
    mGDPR.close("HandleReceivedMessageFromGDPRDialog");
    if (pAnswer.agree) {
        UserGDPRAgreePersonalisedAds();
    } else if (pAnswer.deny) {
        UserGDPRDenyPersonalisedAds();
    } else if (pAnswer.linkToPolicy) {
        LinkToWebsitePrivacyPolicy();
    }
}

void DialogUpkeep::applyConsent(bool pPersonalised) {
    // The adverts are set up only if `storeConsent` answers true.
    if (mHub.progress().storeConsent(pPersonalised)) mHub.adverts().InitVelmorAds();
}

// Links and texts

void DialogUpkeep::LinkToRateApp() {
    mHub.progress().storeRateLinkFollowed();
    mHub.scene().system().openWebAddress(linkSetting("storeSchemeAndHost") + STORE_PAGE);
}

void DialogUpkeep::LinkToWebsitePrivacyPolicy() {
    mHub.scene().system().openWebAddress(linkSetting("privacyPolicy"));
}

std::string DialogUpkeep::linkSetting(const char* pKey) const {
    return mHub.scene().resources().templateAt("Settings/Links").data[pKey].text();
}

const std::string& DialogUpkeep::text(const char* pKey) const { return mHub.language().getString(pKey); }

std::string DialogUpkeep::paragraphs(const std::vector<const char*>& pKeys) const {
    std::string joined;
    const char* separator = "";
    // The separator is empty for the first key and a blank line from then on, so two keys give one
    // gap and an empty list gives an empty text.
    for (const char* key : pKeys) joined.append(std::exchange(separator, "\n\n")).append(text(key));
    return joined;
}

}  // namespace tumbrix

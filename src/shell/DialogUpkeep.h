#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/DrawList.h"
#include "shell/DialogSlot.h"

namespace tumbrix {

class PersistentScript;

/// The hub's six dialogs. Requests and answers only leave a mark; `maintain` acts on them, once a frame.
class DialogUpkeep {
public:
    explicit DialogUpkeep(PersistentScript& pHub);

    void maintain();
    void destroyAll();
    /// Asks for the pictures of every dialog to be had ready, so that none waits for them as it opens.
    void expectPictures(engine::DrawList& pList) const;
    /// Takes the results away unanswered. They can outlast their level, but must not cover the next play.
    void dismissResults();

    // Requests. One that is already standing is ignored.
    void UserHasRequestedYesNoDialogOnScreen(bool pForRate);
    void UserHasRequestedLocaleDialogOnScreen() { request(mLocale.requested, "Locale Dialog"); }
    void RequestInstructionsON() { request(mInstructions.requested, "Instructions Dialog ON"); }
    void UserHasRequestedMessageDialogOnScreen(bool pForLikeItRateIt);
    void UserHasRequestedPlayOver_DialogOnScreen(bool pGameOver, bool pLevelDone, bool pAttemptUnlock);
    void UserHasRequestedGDPRDialogOnScreen() { request(mGDPR.requested, "GDPR Dialog"); }

    // Answers, from the dialogs' buttons.
    void UserHasMadeYesNoChoice(bool pYes, bool pNo);
    /// Unlike the others, this answer takes effect at once.
    void SetCurrentLanguageNumber(int pLanguageNum);
    void RequestInstructionsOFF();
    void UserHasClickedOnMessageDialog() { Message_OKPressed = true; }
    void PlayOverQuitButtonClicked() { PlayOver_QuitPressed = true; }
    void PlayOverReplayButtonClicked() { PlayOver_ReplayPressed = true; }
    void PlayOverNextLevelButtonClicked() { PlayOver_PlayNextPressed = true; }
    void UserHasMadeGDPRChoice(bool pClickedAgree, bool pClickedDeny, bool pLinkToPolicy);

    /// The results dialog counts for neither of these two.
    bool IsAnyIntroDialogOpen() const;
    /// Answers whether a dialog has closed since the last frame that asked, and clears the flags. Every call
    /// in one frame gets the same answer.
    bool DealWithAnyDialogJustClosedFlags();

    bool IsYesNoDialogOpen() const { return mYesNo.isOpen(); }
    bool IsLocaleDialogOpen() const { return mLocale.isOpen(); }
    bool IsInstructDialogOpen() const { return mInstructions.isOpen(); }
    bool IsMessageDialogOpen() const { return mMessage.isOpen(); }
    bool IsPlayOverDialogOpen() const { return mPlayOver.isOpen(); }
    bool IsGDPRDialogOpen() const { return mGDPR.isOpen(); }

    bool HasUserRequestedYesNoDialog() const { return mYesNo.requested; }
    bool HasUserRequestedLocaleDialog() const { return mLocale.requested; }
    bool HasUserRequestedInstructionsDialog() const { return mInstructions.requested; }
    bool HasUserRequestedMessageDialog() const { return mMessage.requested; }
    bool HasUserRequestedPlayOverDialog() const { return mPlayOver.requested; }
    bool HasUserRequestedGDPRDialog() const { return mGDPR.requested; }

    bool HasYesNoDialogJustClosed() const { return mYesNo.justClosed; }
    bool HasLocaleDialogJustClosed() const { return mLocale.justClosed; }
    bool HasInstructionsDialogJustClosed() const { return mInstructions.justClosed; }
    bool HasMessageDialogJustClosed() const { return mMessage.justClosed; }
    bool HasPlayOverDialogJustClosed() const { return mPlayOver.justClosed; }
    bool HasGDPRDialogJustClosed() const { return mGDPR.justClosed; }

    void ClearYesNoDialogJustClosedFlag() { mYesNo.justClosed = false; }
    void ClearLocaleDialogJustClosedFlag() { mLocale.justClosed = false; }
    void ClearInstructionsDialogJustClosedFlag() { mInstructions.justClosed = false; }
    void ClearMessageDialogJustClosedFlag() { mMessage.justClosed = false; }
    void ClearPlayOverDialogJustClosedFlag() { mPlayOver.justClosed = false; }
    void ClearGDPRJustClosedFlag() { mGDPR.justClosed = false; }

    void LinkToRateApp();
    void LinkToWebsitePrivacyPolicy();

private:
    struct ConsentAnswer {
        bool agree;
        bool deny;
        bool linkToPolicy;
    };

    /// Answers whether the request is new.
    bool request(bool& pRequested, const char* pWhat);
    void announce(const char* pRequest);

    void MaintainYesNoDialog();
    void MaintainLocaleDialog();
    void MaintainInstructionsDialog();
    void MaintainMessageDialog();
    void MaintainPlayOverDialog();
    void MaintainGDPR();
    void HandleReceivedMessageFromGDPRDialog(ConsentAnswer pAnswer);

    void UserGDPRAgreePersonalisedAds() { applyConsent(true); }
    void UserGDPRDenyPersonalisedAds() { applyConsent(false); }
    void applyConsent(bool pPersonalised);
    void fillResults(ResultsDialog& pDialog);
    const std::string& text(const char* pKey) const;
    std::string paragraphs(const std::vector<const char*>& pKeys) const;
    std::string linkSetting(const char* pKey) const;

    PersistentScript& mHub;
    DialogSlot<YesNoDialog> mYesNo;
    DialogSlot<> mLocale;
    DialogSlot<> mInstructions;
    DialogSlot<MessageDialog> mMessage;
    DialogSlot<ResultsDialog> mPlayOver;
    DialogSlot<> mGDPR;
    std::vector<const engine::Texture*> mSheets;

    bool YesNo_YesPressed = false;
    bool YesNo_NoPressed = false;
    bool Message_OKPressed = false;
    /// The level that the results are of. Over the intro, the strip beneath them can move the selection.
    int mResultsLevel = 0;
    bool PlayOver_GameOver = false;
    bool PlayOver_QuitPressed = false;
    bool PlayOver_ReplayPressed = false;
    bool PlayOver_PlayNextPressed = false;
    std::optional<ConsentAnswer> GDPR_MessageReceived;
    std::optional<std::uint64_t> mJustClosedAskedInFrame;
    bool mJustClosedAnswer = false;
};

}  // namespace tumbrix

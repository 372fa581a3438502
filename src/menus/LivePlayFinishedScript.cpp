/*
 * Runs the results panel, which holds the pieces of both outcomes at once. The constructor binds
 * letters and stars to their widgets in table order; the owner then picks an outcome, which hides
 * the other one's pieces and gives its own their starting offsets. From then on, each frame steps
 * every piece, hidden or not.
 */
#include "menus/LivePlayFinishedScript.h"

#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

constexpr float PANEL_WIDTH = 400;
constexpr float REFERENCE_HEIGHT = 800;

struct LetterRow {
    const char* widget;
    /// As a share of the cycle.
    float startingOffset;
};

/// The pulse runs along the first word and back along the second.
constexpr LetterRow LETTERS[] = {
    {"FinishedGameGScript", 0.8f}, {"FinishedGameAScript", 0.7f}, {"FinishedGameMScript", 0.6f},
    {"FinishedGameEScript", 0.5f}, {"FinishedOverOScript", 0.1f}, {"FinishedOverVScript", 0.2f},
    {"FinishedOverEScript", 0.3f}, {"FinishedOverRScript", 0.4f},
};

struct StarRow {
    const char* widget;
    bool turnsForward;
    /// As a share both of the circle and of the cycle.
    float startingOffset;
};

// The size is fixed by `STARS_PER_LEVEL`, so raising that number without adding rows here would
// leave entries with a null widget name.
constexpr StarRow STARS[STARS_PER_LEVEL] = {
    {"FinishedStar1Script", true, 0},
    {"FinishedStar2Script", false, 1.0f / 3},
    {"FinishedStar3Script", true, 2.0f / 3},
};

}  // namespace

LivePlayFinishedScript::LivePlayFinishedScript(const engine::Spawn& pSpawn)
    : DialogCanvas(pSpawn, PANEL_WIDTH, REFERENCE_HEIGHT) {
    // The pieces must stay in the order of the tables, since the later loops use one index for
    // both.
    for (const LetterRow& row : LETTERS) mLetters.emplace_back(widget(row.widget));
    for (const StarRow& row : STARS) mStars.emplace_back(widget(row.widget));
    // Only these two buttons are wired for good here; the next button gets its handler from
    // `SetToPlayNext()`.
    widget("QuitToIntroButton").onClick = [] { hub().dialogs().PlayOverQuitButtonClicked(); };
    widget("ReplayButton").onClick = [] { hub().dialogs().PlayOverReplayButtonClicked(); };
}

// A disabled next button loses its sign and is given no handler here, whatever `pNextButtonAsPlay`
// says.
void LivePlayFinishedScript::ReceiveStateData(bool pDisableNextButton, bool pNextButtonAsPlay) {
    NextLevelBaseImage.ReceiveEnableState(!pDisableNextButton);
    if (pDisableNextButton) {
        mNextSign.SetToHidden();
    } else if (pNextButtonAsPlay) {
        SetToPlayNext();
    }
}

void LivePlayFinishedScript::SetToPlayNext() {
    widget("NextLevelButton").onClick = [] { hub().dialogs().PlayOverNextLevelButtonClicked(); };
}

void LivePlayFinishedScript::ReceiveText(const std::string& pMainBodyText, const std::string& pQuitButtonText,
                                         const std::string& pReplayText, const std::string& pNextText) {
    setText("MainBodyText", pMainBodyText);
    setText("QuitText", pQuitButtonText);
    setText("ReplayText", pReplayText);
    setText("NextText", pNextText);
}

void LivePlayFinishedScript::SetAsGameOverVersion() {
    for (StarPiece& star : mStars) star.SetToHidden();
    for (std::size_t i = 0; i < mLetters.size(); ++i)
        mLetters[i].SetStartingTimeOffset(LETTERS[i].startingOffset);
}

// With 2 stars collected, the first two rows show as collected and the third does not. A count of
// 0 or less lights none, and one above the number of stars lights them all.
void LivePlayFinishedScript::SetAsLevelDoneVersion(int pNumStarsCollected) {
    for (LetterPiece& letter : mLetters) letter.SetToHidden();
    for (int i = 0; i < STARS_PER_LEVEL; ++i) {
        StarPiece& star = mStars[i];
        STARS[i].turnsForward ? star.SetRotationAsForward() : star.SetRotationAsBackward();
        i < pNumStarsCollected ? star.SetImageToStarCollected() : star.SetImageToStarNOTCollected();
        // The same share serves as angle and as time: the second star starts a third of the way
        // round and a third of the way through its cycle.
        star.SetStartingRotationAndTimeOffset(STARS[i].startingOffset, STARS[i].startingOffset);
    }
}

void LivePlayFinishedScript::onFrame() {
    // This override takes the place of the canvas's own frame step, so that step has to be called
    // by hand.
    DialogCanvas::onFrame();
    for (LetterPiece& letter : mLetters) letter.step();
    for (StarPiece& star : mStars) star.step();
    // The four cyclers are of different types, so they are stepped through pointers to their
    // common base.
    for (FrameCycler* cycler : {&ReplayBaseImage, &mReplaySign, &NextLevelBaseImage, &mNextSign})
        cycler->step();
}

}  // namespace tumbrix

/*
 * Ties the parts of the results panel to its named widgets, while the owner feeds it state, texts
 * and outcome through `ResultsDialog`.
 */
#pragma once

#include <vector>

#include "menus/DialogCanvas.h"
#include "menus/ResultsPieces.h"

namespace tumbrix {

/// The results of a play: three stars for a level done, or the letters of "GAME OVER".
class LivePlayFinishedScript final : public DialogCanvas, public ResultsDialog {
public:
    explicit LivePlayFinishedScript(const engine::Spawn& pSpawn);

    void ReceiveStateData(bool pDisableNextButton, bool pNextButtonAsPlay) override;
    void ReceiveText(const std::string& pMainBodyText, const std::string& pQuitButtonText,
                     const std::string& pReplayText, const std::string& pNextText) override;
    void SetAsGameOverVersion() override;
    void SetAsLevelDoneVersion(int pNumStarsCollected) override;

private:
    void onFrame() override;
    void SetToPlayNext();

    // These initialisers call `widget()`, which works because the `DialogCanvas` base is built
    // before the members. The two lists below stay empty until the constructor's body fills them.
    FinishedReplayBaseScript ReplayBaseImage{widget("ReplayBaseImage")};
    FinishedNextLevelBaseScript NextLevelBaseImage{widget("NextLevelBaseImage")};
    FinishedReplayTopButtonScript mReplaySign{widget("ReplaySign")};
    FinishedNextReScript mNextSign{widget("NextLevelSign")};
    // Matched by index with the letter table in the source file, as `mStars` is with the star
    // table.
    std::vector<LetterPiece> mLetters;
    std::vector<StarPiece> mStars;
};

}  // namespace tumbrix

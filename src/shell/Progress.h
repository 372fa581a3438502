#pragma once

#include <functional>

#include "shell/GameAreas.h"
#include "shell/SaveFile.h"

namespace tumbrix {

/// The working copy of everything that is saved. Every change of it that matters is saved at once.
class Progress {
public:
    Progress(const std::filesystem::path& pDataFolder, engine::FileWriter& pWriter)
        : mFile(pDataFolder, pWriter) {}

    /// Answers whether a file was read. If not, the defaults are set and saved, in the language that
    /// `pDetectLanguage` answers.
    bool AttemptLoadData(const std::function<int()>& pDetectLanguage);
    void SaveData();
    /// Logs the saves that failed since the last one.
    void reportSaveFailures() const { mFile.reportFailures(); }

    static constexpr int GetMaxLevelNum() { return LAST_LEVEL; }
    /// A stored number that is no level is clamped to one, for good.
    int GetSelectedLevelNumber();
    /// As it is stored, which may be no level.
    int selectedLevelNumber() const { return mData.sr_selectedLevelNumber; }
    void SetSelectedLevelNumber(int pLevel);
    /// These two wrap between 15 and 1. They read the selection as it is stored, so one that is no level
    /// can have a neighbour that is none either; every caller clamps that or ignores it.
    int GetPreviousLevelNumber() const;
    int GetNextLevelNumber() const;
    void SelectPreviousLevel() { SetSelectedLevelNumber(GetPreviousLevelNumber()); }
    void SelectNextLevel() { SetSelectedLevelNumber(GetNextLevelNumber()); }
    /// Selects a level to play, whatever its number, and clears the running score.
    void selectForNewGame(int pLevel);
    /// Selects the next level and unlocks it.
    void moveOnToNextLevel();

    bool IsLevelLocked(int pLevel) const;
    bool IsLevelUnlocked(int pLevel) const { return !IsLevelLocked(pLevel); }
    void UnlockLevel(int pLevel);
    bool AreAnyLevelsStillLocked() const { return isLevel(firstLockedLevel()); }
    void UnlockNextLockedLevel() { UnlockLevel(firstLockedLevel()); }

    int GetNumStarsCollected(int pLevel) const;
    /// Stores the count even if it is worse than the stored one.
    void SetNumStarsCollected(int pLevel, int pStars);

    void SetLevelCompletedFlag() { currentLevelComplete = true; }
    void ClearLevelCompletedFlag() { currentLevelComplete = false; }
    bool IsLevelCompleteFlagSet() const { return currentLevelComplete; }

    int GetCurrentScore() const { return mData.sr_runningScore; }
    void SetRunningScore(int pScore) { mData.sr_runningScore = pScore; }
    void AddToRunningScore(int pVal);
    std::int64_t GetHighScore() const { return mData.sr_highScore; }
    void CheckAndTransfer_ScoreToHigh();

    void notifyInstructionsAccessed();
    bool haveInstructionsBeenAccessed() const { return mData.sr_instructionsAccessed; }

    /// Always one of the `LANGUAGES` slots.
    int language() const { return mData.sr_currentLanguageSelection; }
    void storeLanguage(LANGUAGES pLanguage);

    int numLaunches() const { return mData.sr_numLaunches; }
    void countLaunch();
    void restartLaunchCount();
    /// Left for the like-it message to save, when it is shown.
    void restartLaunchCountUnsaved() { mData.sr_numLaunches = 0; }

    bool userHasFollowedRateLink() const { return mData.sr_userHasFollowedRateLink; }
    void storeRateLinkFollowed();

    bool HasUserMadeGDPRChoice() const { return mData.sr_userHasMadeGDPRChoice; }
    bool HasUserAgreedWithPersonalisedAds() const {
        return HasUserMadeGDPRChoice() && mData.sr_userWantsPersonalisedAds_NOT_IN_USE;
    }
    bool HasUserDeniedPersonalisedAds() const {
        return HasUserMadeGDPRChoice() && mData.sr_userWantsNONPersonalisedAds_NOT_IN_USE;
    }
    /// Answers whether that was news.
    bool storeConsent(bool pPersonalised);

private:
    int clampedSelection() const;
    /// The next level, 15 wrapping to 1.
    static int levelAfter(int pLevel) { return pLevel >= LAST_LEVEL ? FIRST_LEVEL : pLevel + 1; }
    int firstLockedLevel() const;
    void saveBecause(std::string_view pReason);

    SaveFile mFile;
    GameData mData;
    bool currentLevelComplete = false;
};

}  // namespace tumbrix

/*
 * Keeps the player's levels, stars, scores, language, launches and consent in one record, and
 * always writes that record as a whole. AttemptLoadData has to come first, since it replaces the
 * record with the stored one or with defaults. Many setters return early when nothing would
 * change, which spares a save. The running score has no save of its own and reaches the file along
 * with the next change that does.
 */
#include "shell/Progress.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace tumbrix {
namespace {

namespace log = engine::log;

// Adds in 64 bits and clamps afterwards, because overflow of a signed 32-bit sum is undefined:
// 2147483647 plus 1 stays 2147483647.
std::int32_t saturatedSum(std::int64_t pA, std::int64_t pB) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(pA + pB, Limits::min(), Limits::max()));
}

// Accepts the whole array, 0 to 29, and not just the levels 1 to 15.
bool hasStarEntry(int pLevel) { return pLevel >= 0 && pLevel < MAX_DEFINED_SERIALIZABLE_GAME_LEVELS; }

// Mends a stored record so that later code can index with it. A language below 0 becomes BRASIL,
// and one from 12 upwards becomes US, which keeps it within the table of slots. Entry 0 and the
// first level are opened whatever the file says, so there is always a level to play. The selected
// level is left as read; GetSelectedLevelNumber clamps it when asked.
GameData broughtIntoRange(GameData pData) {
    std::int32_t& language = pData.sr_currentLanguageSelection;
    if (language < 0) language = BRASIL;
    if (language >= ENDOFLIST) language = US;
    for (std::int32_t& stars : pData.sr_numStars) stars = std::clamp(stars, 0, STARS_PER_LEVEL);
    pData.sr_levelLocked[0] = pData.sr_levelLocked[FIRST_LEVEL] = false;
    return pData;
}

}  // namespace

bool Progress::AttemptLoadData(const std::function<int()>& pDetectLanguage) {
    log::info("[PersistentClass] Attempt to LoadData.....");
    if (std::optional<GameData> stored = mFile.load()) {
        mData = broughtIntoRange(std::move(*stored));
        return true;
    }
    log::info("[PersistentClass] No Persistent Data File OR Forced RESET - setting to default values");
    // Everything goes back to its default first, since the lines below set only what differs from
    // it.
    mData = {};
    mData.sr_currentLanguageSelection = pDetectLanguage();
    mData.sr_numLaunches = 1;
    // By default no level is locked. This locks entries 2 to 29 and leaves 0 and 1 open.
    std::fill(mData.sr_levelLocked.begin() + FIRST_LEVEL + 1, mData.sr_levelLocked.end(), true);
    log::info("[PersistentClass] Creating / Saving Persistent Data File since it was NOT found on Load");
    SaveData();
    return false;
}

void Progress::SaveData() {
    log::info("[PersistentClass] Saving Persistent Data File");
    mFile.save(mData);
}

// Writes the clamped number back into the record, 40 as 15 and 0 as 1, but does not save; the next
// save carries it.
int Progress::GetSelectedLevelNumber() { return mData.sr_selectedLevelNumber = clampedSelection(); }

void Progress::SetSelectedLevelNumber(int pLevel) {
    if (!isLevel(pLevel) || pLevel == mData.sr_selectedLevelNumber) return;
    mData.sr_selectedLevelNumber = pLevel;
    log::info("Selected Level Number Changed to {}", pLevel);
    SaveData();
}

int Progress::GetPreviousLevelNumber() const {
    const int selected = mData.sr_selectedLevelNumber;
    // A selection of 1 or less wraps to 15. One above the levels just steps down, so 40 gives 39.
    return selected <= FIRST_LEVEL ? LAST_LEVEL : selected - 1;
}

int Progress::GetNextLevelNumber() const { return levelAfter(mData.sr_selectedLevelNumber); }

void Progress::selectForNewGame(int pLevel) {
    // Comes before the early return, so that replaying the same level also starts from 0.
    SetRunningScore(0);
    if (pLevel == mData.sr_selectedLevelNumber) return;
    mData.sr_selectedLevelNumber = pLevel;
    saveBecause("SelectedLevel has changed");
}

void Progress::moveOnToNextLevel() {
    // From a selection that is no level, the nearest level's next.
    const int next = mData.sr_selectedLevelNumber = levelAfter(clampedSelection());
    // The selection was set above, so the save that UnlockLevel makes already contains it. As
    // examples, a stored 15 or 40 leads to level 1, and a stored 0 is clamped to 1 and leads to 2.
    if (IsLevelLocked(next)) {
        UnlockLevel(next);
        saveBecause("SelectedLevel changed AND LEVEL UNLOCKED");
    } else {
        saveBecause("SelectedLevel changed but didn't need to unlock it");
    }
}

bool Progress::IsLevelLocked(int pLevel) const {
    // A number outside the levels gets the answer of the nearest one: 0 that of level 1, 20 that
    // of level 15. Whoever needs a real level must test it with isLevel first, as UnlockLevel
    // does.
    return mData.sr_levelLocked[std::clamp(pLevel, FIRST_LEVEL, LAST_LEVEL)];
}

void Progress::UnlockLevel(int pLevel) {
    if (!isLevel(pLevel) || !IsLevelLocked(pLevel)) return;
    mData.sr_levelLocked[pLevel] = false;
    saveBecause(fmt::format("Level {} unlocked", pLevel));
}

int Progress::GetNumStarsCollected(int pLevel) const {
    return hasStarEntry(pLevel) ? mData.sr_numStars[pLevel] : 0;
}

// The count is stored as given, so the caller has to keep it between 0 and STARS_PER_LEVEL; the
// clamp is applied only on loading.
void Progress::SetNumStarsCollected(int pLevel, int pStars) {
    if (!hasStarEntry(pLevel) || mData.sr_numStars[pLevel] == pStars) return;
    mData.sr_numStars[pLevel] = pStars;
    SaveData();
}

void Progress::AddToRunningScore(int pVal) { SetRunningScore(saturatedSum(GetCurrentScore(), pVal)); }

void Progress::CheckAndTransfer_ScoreToHigh() {
    // An equal score passes as well and is saved.
    if (mData.sr_runningScore < mData.sr_highScore) return;
    mData.sr_highScore = mData.sr_runningScore;
    saveBecause("High Score changed");
}

void Progress::notifyInstructionsAccessed() {
    if (mData.sr_instructionsAccessed) return;
    mData.sr_instructionsAccessed = true;
    saveBecause("Instructions have been accessed");
}

void Progress::storeLanguage(LANGUAGES pLanguage) {
    mData.sr_currentLanguageSelection = pLanguage;
    saveBecause("Language selection changed");
}

void Progress::countLaunch() {
    mData.sr_numLaunches = saturatedSum(mData.sr_numLaunches, 1);
    SaveData();
}

void Progress::restartLaunchCount() {
    mData.sr_numLaunches = 0;
    SaveData();
}

void Progress::storeRateLinkFollowed() {
    mData.sr_userHasFollowedRateLink = true;
    SaveData();
}

bool Progress::storeConsent(bool pPersonalised) {
    // Both answers are false until a choice has been made, so comparing just one would mistake a
    // first refusal for a repeated one. On that first refusal "agreed" matches, but "denied" is
    // still false, so the choice is stored.
    if (HasUserAgreedWithPersonalisedAds() == pPersonalised &&
        HasUserDeniedPersonalisedAds() != pPersonalised)
        return false;
    mData.sr_userHasMadeGDPRChoice = true;
    mData.sr_userWantsPersonalisedAds_NOT_IN_USE = pPersonalised;
    mData.sr_userWantsNONPersonalisedAds_NOT_IN_USE = !pPersonalised;
    saveBecause("User is OK with GDPR");
    return true;
}

int Progress::clampedSelection() const {
    return std::clamp(mData.sr_selectedLevelNumber, FIRST_LEVEL, LAST_LEVEL);
}

// Answers 16 when every level is open, which isLevel rejects; AreAnyLevelsStillLocked and
// UnlockNextLockedLevel depend on that. The loop must test the range itself, because IsLevelLocked
// would clamp 16 to 15, find it open and let the count run on.
int Progress::firstLockedLevel() const {
    int level = FIRST_LEVEL;
    while (isLevel(level) && !IsLevelLocked(level)) ++level;
    return level;
}

void Progress::saveBecause(std::string_view pReason) {
    log::info("[PersistentClass] {} - saving data", pReason);
    SaveData();
}

}  // namespace tumbrix

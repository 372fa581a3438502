/*
 * Runs the map of the level being played: loads it, fades it in and out, keeps the view on the
 * ball and rewards a climb with sounds. ExtractSerializedMapIfAvailable has to succeed before
 * startLiveGameLevel, which sets the view, starts the clock and begins the fade-in. From then on
 * each ManualUpdate advances the fade, moves the view, shows the tiles and advances the clock. The
 * view's centre is shared by the tiles and the coordinate conversions.
 */
#include "levelmap/CurrentLiveMapScript.h"

#include <utility>

#include "engine/Error.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

namespace log = engine::log;
using engine::Vec2;

/// The share of a fade that passes before anything changes.
constexpr float FADE_DELAY = 0.1f;

constexpr int FIRST_REWARD_ROW = 20;
// Rewards come on passing rows 20, 32, 44 and so on.
constexpr int VERTICAL_TILES_PER_REWARD_LOOP = 12;

engine::Pictures tileImages(engine::Resources& pResources, const engine::DataNode& pNames) {
    engine::Pictures images = pResources.pictures(pNames);
    // Checked before the loop, which indexes right up to MAX_DEFINED.
    if (images.size() != tile::MAX_DEFINED)
        pNames.fail(fmt::format("expected {} pictures", int{tile::MAX_DEFINED}));
    for (TileRef ref = 0; ref < tile::MAX_DEFINED; ++ref) {
        // A missing picture is accepted only for a tile that counts as blank.
        if (images[ref] == nullptr && !TileConstants::IsTileImageBlank(ref))
            pNames.fail(fmt::format("tile {} has no picture", ref));
    }
    return images;
}

}  // namespace

CurrentLiveMapScript::CurrentLiveMapScript(const engine::Spawn& pSpawn)
    : Object(pSpawn), MapState(pSpawn.scene.random(), hub().sounds()), mTiles(pSpawn.scene) {
    // The data counts themes from 1 and the array from 0: AvailableTiles_Theme1 fills index 0.
    for (std::size_t theme = 0; theme < mAvailableTiles.size(); ++theme) {
        mAvailableTiles[theme] =
            tileImages(scene().resources(), origin().data[fmt::format("AvailableTiles_Theme{}", theme + 1)]);
    }
    ResetToPassive();
}

void CurrentLiveMapScript::ResetToPassive() {
    mStage = Stage::PASSIVE;
    clear();
    mTheme = mSkyType = 0;
    // Taken after clear, so it is the middle of whatever size clear leaves.
    mViewCentre = Vec2{static_cast<float>(getTotalColumns()), static_cast<float>(getTotalRows())} / 2;
    mTiles.parkAll();
}

// Gives back pLevelNum, or -1 once an engine::Error has been logged; other exceptions pass
// through. The old map is dropped before the new one is read, so a failure does not bring it back.
int CurrentLiveMapScript::ExtractSerializedMapIfAvailable(int pLevelNum) {
    ResetToPassive();
    log::info("[PersistentClass] Attempt to Load Serialized Map.....");
    try {
        const LevelData level = readLevel(pLevelNum);
        log::info("[PersistentClass] Found Resources Asset MAP Data File - Loading....");
        log::info("Extracted Theme = {}", level.serialized_Theme);
        load(level);
        mSkyType = level.serialized_SkyType;
    } catch (const engine::Error& failure) {
        log::error("Level {} cannot be played: {}", pLevelNum, failure.what());
        return -1;
    }
    // The theme in the file is only logged. The one used follows from the level number and has to
    // be an index of mAvailableTiles.
    mTheme = MapConstants::GetLevelTheme(pLevelNum);
    log::info("Override Theme = {}", mTheme);
    mTiles.useTheme(mAvailableTiles[mTheme]);
    return pLevelNum;
}

LevelData CurrentLiveMapScript::readLevel(int pLevelNum) const {
    const std::filesystem::path file = scene().resources().fileOf(levelResourcePath(pLevelNum), ".nrbf");
    const std::string bytes = engine::readFile(file);
    try {
        return decodeLevelData(bytes);
    } catch (const engine::Error& failure) {
        // The decoder is given only the bytes, so the path is added to its message here.
        throw engine::Error("{}: {}", file.string(), failure.what());
    }
}

void CurrentLiveMapScript::startLiveGameLevel() {
    mRewardLoopsActive = false;
    mRewardLoopsTriggered = 0;
    const auto entryRow = static_cast<float>(entryCell().row);
    centreViewAbove({entryCell().centre().x, entryRow});
    startClock();

    log::info("Live Map: startRowY={}", std::max(entryRow + RENDER_OFFSET_FROM_BALL_YP, getBtmClampYp()));
    log::info("Live Map: clampBtmY={}", getBtmClampYp());
    log::info("Live Map: clampTopY={}", getTopClampYp());
    StartAppearing(1);
}

void CurrentLiveMapScript::StartAppearing(float pTimeToAppearFor) {
    log::info("Map Appearing.....");
    startFade(Stage::APPEARING, pTimeToAppearFor);
    // Makes the next ManualUpdate do nothing but set the flag again. StartDisappearing leaves the
    // flag alone, so a fade-out need not wait a call.
    updateHasBeenInvokedAtLeastOnce = false;
}

void CurrentLiveMapScript::StartDisappearing(float pTimeToDisappearFor) {
    log::info("Map Disappearing.....");
    startFade(Stage::DISAPPEARING, pTimeToDisappearFor);
}

void CurrentLiveMapScript::ManualUpdate(Vec2 pBallInMap) {
    // The first call only arms the next: it comes in the very frame that loaded the level.
    if (IsPassive() || !std::exchange(updateHasBeenInvokedAtLeastOnce, true)) return;
    // The fade and the view are brought up to date before show, which is given both.
    advanceFade();
    centreViewAbove(pBallInMap);
    rewardClimb(pBallInMap.y);
    mTiles.show(*this, mViewCentre, fadeFactor());
    advanceClock();
}

// A centre this far above row 0 puts the screen's lower edge on the map's. With 8 rows from centre
// to edge and a map of 40, the centre stays between 8 and 32.
float CurrentLiveMapScript::getBtmClampYp() const { return screen().getPhysicalScreenTopYDistFromCentre(); }

float CurrentLiveMapScript::getTopClampYp() const {
    return static_cast<float>(getTotalRows()) - getBtmClampYp();
}

float CurrentLiveMapScript::get_MapCoordFromVirtualXp(float pXp_virtual, bool pWrapIntoExisitingRange) const {
    // A virtual coordinate is a distance from the view's centre, so the result changes as the view
    // moves.
    const float x = mViewCentre.x + pXp_virtual;
    return pWrapIntoExisitingRange ? wrappedOnceX(x) : x;
}

float CurrentLiveMapScript::get_MapCoordFromVirtualYp(float pYp_virtual, bool pWrapIntoExisitingRange) const {
    const float y = mViewCentre.y + pYp_virtual;
    return pWrapIntoExisitingRange ? wrappedOnceY(y) : y;
}

void CurrentLiveMapScript::startFade(Stage pStage, float pSeconds) {
    mStage = pStage;
    // A new fade runs from its own beginning, even if it cuts another short.
    timeThroughAnimStep = engine::Timer<float>::lasting(pSeconds);
}

void CurrentLiveMapScript::advanceFade() {
    // The timer moves by a fixed step a call, whatever the real time, and only during a fade.
    if (isComingOrGoing() && !timeThroughAnimStep.advance(engine::FRAME_SECONDS)) finishStage();
}

void CurrentLiveMapScript::SetToFullyOnScreen() {
    log::info("Map FullyOn Screen.....");
    LifeCycle::SetToFullyOnScreen();
}

void CurrentLiveMapScript::SetToDisappearComplete() {
    log::info("Map Disappear Complete.....");
    LifeCycle::SetToDisappearComplete();
}

// Outside a fade it is 1 when fully on screen, else 0. In a fade of 1 second nothing changes for
// 0.1; at 0.325, done is 0.225 / 0.9 = 0.25, which gives 0.25 while appearing and 0.75 while
// disappearing. The total is a divisor, so it has to be above 0.
float CurrentLiveMapScript::fadeFactor() const {
    if (!isComingOrGoing()) return IsFullyOnScreen() ? 1 : 0;
    const float total = timeThroughAnimStep.total;
    const float delay = FADE_DELAY * total;
    const float done = std::max(timeThroughAnimStep.elapsed - delay, 0.0f) / (total - delay);
    return IsAppearing() ? done : 1 - done;
}

// Only y is clamped. With clamps of 8 and 32, a wanted height of 5 becomes 8 and one of 38 becomes
// 32.
void CurrentLiveMapScript::centreViewAbove(Vec2 pInMap) {
    // On a map lower than the screen the top clamp wins.
    mViewCentre = {pInMap.x, std::min(std::max(pInMap.y + RENDER_OFFSET_FROM_BALL_YP, getBtmClampYp()),
                                      getTopClampYp())};
}

void CurrentLiveMapScript::rewardClimb(float pBallYpInMap) {
    // Stays set once the ball has been below row 20, so a level entered higher up gives no rewards
    // until the ball has dropped there.
    mRewardLoopsActive |= pBallYpInMap < FIRST_REWARD_ROW;
    const int rewardRow = FIRST_REWARD_ROW + VERTICAL_TILES_PER_REWARD_LOOP * mRewardLoopsTriggered;
    // At most one reward is given a call, so a long jump is rewarded over several frames.
    if (!mRewardLoopsActive || pBallYpInMap <= static_cast<float>(rewardRow)) return;
    // Two sounds take turns, and the second argument grows with each reward: 1, 1.01, 1.02.
    sounds().PlayOneShotSound(mRewardLoopsTriggered % 2 == 0 ? sound::MAP_RISE : sound::MAP_DROP,
                              1 + 0.01f * static_cast<float>(mRewardLoopsTriggered));
    ++mRewardLoopsTriggered;
}

}  // namespace tumbrix

/*
 * Checks how level files are decoded, written back and put into play, up to a whole game started
 * on level 6. Playground supplies the game's files and Driver runs the game and searches its log.
 * Good files must reach the live map with their values intact. Faulty ones must lead to one logged
 * error and back to the intro, with the saved progress unchanged.
 */
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr const char* LEVEL_6 = "SerializedLevels/serializedlevel06.nrbf";

TEST(LevelFile, AnotherWritersFileLoadsAndIsWrittenBackTheSame) {
    const std::string sample = engine::readFile(TEST_DATA_DIR "/level.nrbf");
    // Comparing inside EXPECT_TRUE keeps the binary bytes out of the message when this fails.
    EXPECT_TRUE(encodeLevelData(decodeLevelData(sample)) == sample);

    Playground world;
    world.write(LEVEL_6, sample);
    Driver& game = world.start({.level = 6});
    ASSERT_TRUE(game.until("Override Theme = 2"));
    EXPECT_EQ(game.countLogged("Extracted Theme = 1"), 1);

    MapState map = game.levelPlay().liveMap();
    EXPECT_EQ(map.entryCell(), (MapCell{4, 6}));
    EXPECT_EQ(map.exitCell(), (MapCell{7, 9}));
    EXPECT_EQ(map.getTileRefAt(2, 8), tile::COLLAPSER_STAGE_0);
    EXPECT_EQ(map.animators().countSpringUp(), 1);
    EXPECT_EQ(map.animators().getSpringUp(0)->getPhaseMillis(2), 100);
    // Though a single spring is counted, number 13 can still be asked for and has a phase length
    // of its own.
    EXPECT_EQ(map.animators().getSpringUp(13)->getPhaseMillis(2), 10);
}

TEST(LevelFile, GridsOfAnotherLengthAreAccepted) {
    for (const std::size_t cells : {27 * 4, 9000}) {
        TestLevel level;
        // Resizing cuts a grid or fills it up with SOIL_SOLID, so finding grass at (8, 3) shows
        // that the cells that were kept are still read from their places.
        level.data.serialized_MapTileRefs.resize(cells, tile::SOIL_SOLID);
        level.data.serialized_TileAnimatorRefs.resize(cells / 2);
        Playground world;
        EXPECT_EQ(world.startOn(level).levelPlay().liveMap().getTileRefAt(8, 3), tile::GRASS_FLAT_MID);
    }
}

TEST(LevelFile, ABadOneGetsOneErrorAndTheGameReturnsToTheIntro) {
    // The pointer to a member lets a case spoil one field of a level that is otherwise good, so
    // the error can only concern that field.
    const auto changed = [](std::int32_t LevelData::*member, int value) {
        TestLevel level;
        level.data.*member = value;
        return encodeLevelData(level.data);
    };
    const std::string good = encodeLevelData(TestLevel().data);
    // "Gap" is as long as the "Map" it replaces, so the file keeps its layout and merely lacks the
    // expected name. Two phases of INT64_MAX are too long to be added up in 64 bits and must be
    // refused.
    const std::pair<std::string, const char*> cases[] = {
        {good.substr(0, 5000), "ends too early"},
        {encodeGameData({}), "not a LevelData"},
        {std::string(good).replace(good.find("MapTileRefs"), 3, "Gap"), "serialized_MapTileRefs is missing"},
        {changed(&LevelData::serialized_MapTotalColumns, 28), "column count"},
        {changed(&LevelData::serialized_MapTotalRows, 9), "row count"},
        {changed(&LevelData::serialized_EntryTileColumn, 9), "entry column"},
        {changed(&LevelData::serialized_ExitTileRow, -1), "exit row"},
        {encodeLevelData(TestLevel().put({1, 1}, 370).data), "tile reference"},
        {encodeLevelData(TestLevel().time(TILE_ELECTRIC_ARC_H, {-5, 5, 0}).data), "ElectricArcH"},
        {encodeLevelData(TestLevel().time(TILE_SPIKE_RT, {INT64_MAX, INT64_MAX}).data), "SpikeRt"},
        {encodeLevelData(TestLevel().time(TILE_ELECTRODE_LF, {1, 1, 1, 1, INT64_MIN}).data), "ElectrodeLf"},
        {"", "is missing"},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        Playground world;
        // Empty bytes stand for a file that does not exist, not for one of length zero.
        bytes.empty() ? world.remove(LEVEL_6) : world.write(LEVEL_6, bytes);
        Driver& game = world.start({.level = 6});
        game.wait(1);
        // Read while the game is running but before it returns to the intro, to be compared with
        // the save file afterwards.
        const std::string progress = engine::readFile(world.saveFile());

        ASSERT_TRUE(game.until("Intro Appearing", 150));
        EXPECT_EQ(game.countLogged("Error: "), 1);
        // One and the same log line must hold the file's name and the reason.
        EXPECT_THAT(game.log(),
                    testing::Contains(AllOf(HasSubstr("Error: "), HasSubstr(LEVEL_6), HasSubstr(reason))));
        EXPECT_FALSE(hub().overlay().IsEggTimerOn());
        EXPECT_EQ(engine::readFile(world.saveFile()), progress);
    }
}

}  // namespace
}  // namespace tumbrix

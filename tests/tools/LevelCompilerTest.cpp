/*
 * Feeds small level texts to compileLevel and checks the errors it throws and the LevelData it
 * returns. Each test swaps lines of one valid room, so a result can be traced to the swapped
 * lines. The last test also loads the compiled level into a MapState and steps its clock, to see
 * that arcs and electrodes switch in the same frame.
 */
#include <gmock/gmock.h>

#include "engine/Error.h"
#include "engine/Log.h"
#include "levelmap/MapState.h"
#include "levels/LevelCompiler.h"
#include "support/RecordingAudio.h"

namespace levels {
namespace {

using namespace tumbrix;
using namespace tumbrix::tile;
using testing::ElementsAre;

/// Text that takes the place of a line, by the line's number.
using Edits = std::map<int, std::string>;

/// A bare room. Line 14 is row 0, and the floor is row 1.
LevelData compileRoom(const Edits& pEdits) {
    Edits lines{{1, "stars red green blue"},
                {2, "; A remark."},
                {3, "map"},
                {4, "#########"},
                {5, ".*.*.X.@."},
                {6, "..*......"},
                {13, "========="},
                {14, "#########"}};
    std::string text;
    for (int line = 1; line <= 14; ++line) {
        // emplace keeps a line that is already set, so this fills just the gaps.
        lines.emplace(line, ".........");
        text += (pEdits.contains(line) ? pEdits : lines).at(line) + "\n";
    }
    return compileLevel("level01.txt", text);
}

std::vector<int> rowOf(const std::vector<std::int32_t>& pGrid, int pRow) {
    return {pGrid.begin() + getArrayIndex(0, pRow), pGrid.begin() + getArrayIndex(9, pRow)};
}

TEST(LevelCompiler, RefusesAFaultWithItsFileLineAndReason) {
    const std::string spikes = "spikes up 1 2 3 4 5";
    const std::pair<Edits, std::string> cases[]{
        {{{8, "........"}}, "8: the row is 8 cells wide, not 9"},
        {{{8, "...?....."}}, "8:4: '?' stands for nothing"},
        {{{8, "...r....."}}, "8:4: open edge"},
        {{{8, "...N....."}}, "8:4: open edge"},
        {{{2, spikes}, {11, "...^....."}, {12, "..ab#...."}}, "11:4: open edge"},
        {{{8, "...=....."}, {9, "...S....."}}, "9:4: open edge"},
        {{{4, "####.####"}}, "4:5: the top is not closed"},
        {{{14, "########."}}, "14:9: the floor is not closed"},
        {{{7, "%%%......"}, {8, "%%%%%%%%%"}, {9, "%%%%%%%%%"}}, "7:3: the pool Collapser has only 20"},
        {{{8, "#+-+#.... arc 1 1 0"},
          {9, "#+-+#.... arc 1 1 1"},
          {10, "#+-+#.... arc 1 1 2"},
          {11, "#+-+#.... arc 1 1 3"},
          {12, "#+-+#.... arc 1 1 4"}},
         "8:3: the pool ElectricArc_H has only 4"},
        {{{12, "#+--##... arc 1 1 0"}}, "12:5: the arc must end in an electrode"},
        {{{12, "##--+#..."}}, "12:3: an arc needs an electrode at each end"},
        {{{12, "#+--+#..."}}, "12:2: the arc needs \"arc OFF ON OFFSET\""},
        {{{9, "...##...."}, {10, "...+..... arc 9 9 0"}, {11, "...|....."}, {12, "...+..... arc 9 9 5"}},
         "12:1: a timing too many"},
        {{{12, "#+--+#... arc 1 -1 0"}}, "12: -1 is not a number of milliseconds"},
        {{{2, spikes}, {12, "#}......."}}, "12:2: no line \"spikes\""},
        {{{5, ".*.*.X..."}}, "3: a level has 1 entry '@', not 0"},
        {{{5, "X*.*.X.@."}}, "5:6: a level has 1 exit 'X', not 2"},
        {{{6, "........."}}, "3: a level has 3 stars '*', not 2"},
        {{{1, "stars red green pink"}}, "1: no star is pink"},
        {{{9, "...==...."}, {12, "..YY....."}}, "12:4: the plant has no room"},
    };
    for (const auto& [edits, reason] : cases) {
        EXPECT_THAT([&] { compileRoom(edits); },
                    testing::ThrowsMessage<engine::Error>(testing::StartsWith("level01.txt:" + reason)));
    }
}

TEST(LevelCompiler, PlacesItemsFromTheBottomUpAndJoinsPiecesAcrossTheSeam) {
    const LevelData level = compileRoom({{8, "~~..~...~"}, {12, "y.......y"}});
    const auto tiles = [&](int row) { return rowOf(level.serialized_MapTileRefs, row); };

    EXPECT_EQ(level.serialized_MapTotalRows, 11);
    EXPECT_EQ(tiles(level.serialized_EntryTileRow)[level.serialized_EntryTileColumn], ENTRY_TILE);
    EXPECT_EQ(tiles(level.serialized_ExitTileRow)[level.serialized_ExitTileColumn], EXIT_TILE);
    // Colours go out from the bottom row up, then left to right: red to row 8, then green and blue
    // to row 9.
    EXPECT_EQ(tiles(8)[2], STAR_RED);
    EXPECT_THAT(tiles(9), ElementsAre(0, STAR_GREEN, 0, STAR_BLUE, 0, EXIT_TILE, 0, ENTRY_TILE, 0));
    EXPECT_THAT(tiles(6), ElementsAre(WATERFALL_3PART_CT_ANIM00, WATERFALL_3PART_RT_ANIM00, 0, 0,
                                      WATERFALL_1PART_ANIM00, 0, 0, 0, WATERFALL_3PART_LF_ANIM00));
    EXPECT_THAT(tiles(3), ElementsAre(SMLTREE_PART2_FD, 0, 0, 0, 0, 0, 0, 0, SMLTREE_PART1_FD));
}

TEST(LevelCompiler, GivesWhatIsHitAnAnimatorOfItsOwnAndLetsSpikesShare) {
    const LevelData level = compileRoom({{2, "spikes up 1 2 3 4 5"}, {12, "%%%NN^^.."}});
    // Collapsers and springs count their animators from 0 within their own family, while both
    // spikes point at animator 0. The last two zeros are empty cells, so 0 alone doesn't mark an
    // animated one.
    EXPECT_THAT(rowOf(level.serialized_TileAnimatorRefs, 2), ElementsAre(0, 1, 2, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(level.animators[familyIndexOf(TILE_COLLAPSER)].totalActive, 3);
    EXPECT_EQ(level.animators[familyIndexOf(TILE_SPRING_UP)].totalActive, 2);
    EXPECT_EQ(level.animators[familyIndexOf(TILE_SPIKE_UP)].totalActive, 1);
    EXPECT_THAT(level.animators[familyIndexOf(TILE_SPIKE_UP)].timings, ElementsAre(1, 2, 3, 4, 5));
}

TEST(LevelCompiler, MakesAnArcLiveExactlyWhileItsElectrodesArePowered) {
    const LevelData level = compileRoom({{7, "-+#####+- arc 2000 700 0"},
                                         {8, "#+-+#+-+# arc 500 500 100 arc 2000 700 0"},
                                         {9, "....#...#"},
                                         {10, "....+.... arc 1000 300 650"},
                                         {11, "....|...."},
                                         {12, "....+...."}});
    struct Gate {
        MapCell first, arc, last;
        TileRef firstPowered, lastPowered;
        int liveFrames;
    };
    // The frames are counted over 180, which is 3 seconds. 2000 off and 700 on gives one live
    // spell of 42 frames; 500 and 500 gives half, 90. The upright arc starts 650 into its period
    // of 1300, so it is live from 350 to 650, 1650 to 1950 and 2950 to 3000: 650 ms, or 39 frames.
    const Gate gates[]{{{7, 7}, {0, 7}, {1, 7}, ELECTRODE_LF_POWERED_ON, ELECTRODE_RT_POWERED_ON, 42},
                       {{1, 6}, {2, 6}, {3, 6}, ELECTRODE_LF_POWERED_ON, ELECTRODE_RT_POWERED_ON, 90},
                       {{5, 6}, {6, 6}, {7, 6}, ELECTRODE_LF_POWERED_ON, ELECTRODE_RT_POWERED_ON, 42},
                       {{4, 4}, {4, 3}, {4, 2}, ELECTRODE_DN_POWERED_ON, ELECTRODE_UP_POWERED_ON, 39}};
    // Three horizontal arcs need two animators, because the two with the timing 2000 700 0 share
    // one.
    EXPECT_EQ(level.animators[familyIndexOf(TILE_ELECTRIC_ARC_H)].totalActive, 2);

    const engine::log::ScopedSink noLog{{}};
    engine::Random random(1);
    RecordingSounds sounds;
    MapState map(random, sounds);
    const auto imageAt = [&](MapCell cell) { return map.getAnimatoredTileRef(cell.column, cell.row, 1000); };
    for (const Gate& gate : gates) {
        // Loading again and restarting the clock counts each gate from the start of its cycle.
        map.load(level);
        map.startClock();
        int liveFrames = 0;
        for (int frame = 0; frame < 180; ++frame) {
            map.advanceClock();
            const bool isLive = imageAt(gate.arc) != EMPTY_TILE;
            ASSERT_EQ(imageAt(gate.first) == gate.firstPowered, isLive);
            ASSERT_EQ(imageAt(gate.last) == gate.lastPowered, isLive);
            liveFrames += isLive ? 1 : 0;
        }
        EXPECT_NEAR(liveFrames, gate.liveFrames, 2);
    }
}

}  // namespace
}  // namespace levels

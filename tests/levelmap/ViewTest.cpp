/*
 * Runs whole games in a Playground and checks what the map view draws. A helper turns sprite
 * positions back into map cells and compares them with the live map, and the scrolling test calls
 * it after every step. The other tests cover animated tiles shown twice, the size of the sprite
 * pool, the limits on the view's centre, and the fade at the end of a play. A resize is given two
 * frames before anything is checked.
 */
#include <map>

#include <gtest/gtest.h>

#include "support/Playground.h"

namespace tumbrix {
namespace {

using engine::floorToInt;
using engine::Vec2;

/// Fails unless every visible place of a cell with a picture has exactly one sprite, the right way round.
void expectEveryPlaceDrawn(Driver& pGame) {
    const CurrentLiveMapScript& map = pGame.levelPlay().liveMap();
    // The viewport position of the map's origin, negated, is the map point at the middle of the
    // view. Adding it to a sprite's position gives map coordinates that are not wrapped, so two
    // copies of one column stay two separate places.
    const Vec2 centre = -map.toViewport({0, 0});
    // A multimap, so that two sprites on one place are counted as two instead of one hiding the
    // other.
    std::multimap<std::pair<int, int>, const engine::Sprite*> drawn;
    for (const auto* tile : pGame.scene().findAll<SingleMapTileScript>()) {
        const Vec2 inMap = tile->sprite().position() + centre;
        const MapCell place{floorToInt(inMap.x), floorToInt(inMap.y)};
        // Guards the rounding down: a sprite off the centre of its cell would otherwise be
        // credited to whichever cell it happened to fall in.
        ASSERT_LT(length(place.centre() - inMap), 0.001f);
        drawn.insert({{place.column, place.row}, &tile->sprite()});
    }

    const float right = screen().getVisibleScreenRightXDistFromCentre();
    for (int row = floorToInt(centre.y - 7); row <= floorToInt(centre.y + 7); ++row) {
        for (int column = floorToInt(centre.x - right); column <= floorToInt(centre.x + right); ++column) {
            // The column may be negative or past the last one where the map repeats, so it is
            // wrapped for the lookup only. On nine columns, place -1 reads column 8, while the
            // drawn sprite is still looked for at -1.
            const TileRef ref = map.getTileRefAt(engine::wrapIndex(column, map.getTotalColumns()), row);
            ASSERT_EQ(drawn.count({column, row}), TileConstants::IsTileImageBlank(ref) ? 0U : 1U)
                << column << ", " << row;
            if (TileConstants::IsTileImageBlank(ref)) continue;
            // A mirrored tile is drawn with a width of -1, so the size also tells which way round
            // it is.
            ASSERT_EQ(drawn.find({column, row})->second->size(),
                      (Vec2{TileConstants::IsTileHMirrored(ref) ? -1.0f : 1.0f, 1}));
        }
    }
}

TEST(View, EveryVisiblePlaceIsDrawnWhileScrollingWrappingAndResizing) {
    for (const int columns : {5, 9, 27}) {
        SCOPED_TRACE(columns);
        TestLevel level(columns, 40);
        for (int row = 4; row < 40; ++row)
            level.fillRow(row, row % 2 == 0 ? tile::BUSH_0_1PART_RT : tile::BUSH_0_1PART_LF);
        Playground world;
        Driver& game = world.startOn(level.fillRow(4, tile::SPRING_UP_COMPRESSED).put({2, 9}, tile::STAR_RED),
                                     {.size = {600, 1400}});
        for (int frame = 0; frame < 600; ++frame) {
            // Widening the window in mid-play makes the pool grow while the view is moving. That
            // frame gets two waits, so the check sees the new size once it has been taken up.
            if (frame == 100) game.resize({3000, 1400});
            // Steering one way for 300 frames and then the other scrolls the view in both
            // directions.
            game.touch({frame < 300 ? 2.5f : -4.0f, -5});
            game.wait(frame == 100 ? 2 : 1);
            // An ASSERT in the helper returns only from the helper. This wrapper ends the test at
            // the first bad frame.
            ASSERT_NO_FATAL_FAILURE(expectEveryPlaceDrawn(game)) << frame;
        }
    }
}

TEST(View, AnArcThatShowsTwiceHoldsEachImageForATenthOfASecondInBothItsPlaces) {
    Playground world;
    // Nine columns in a window of twelve: column 8 shows at the left edge and again right of the centre.
    Driver& game = world.startOn(
        TestLevel().put({8, 8}, tile::ELECTRIC_ARC_V1_FD).time(TILE_ELECTRIC_ARC_V, {1000, 60000, 999}));
    std::vector<const engine::Picture*> shown;
    for (int frame = 0; frame < 60; ++frame) {
        game.wait(1);
        std::vector<const engine::Picture*> places;
        for (const auto* tile : game.scene().findAll<SingleMapTileScript>()) {
            // Both copies report the wrapped column 8, though one of them stands at place -1.
            if (tile->GetMapColumn() == 8 && tile->GetMapRow() == 8)
                places.push_back(tile->sprite().picture());
        }
        ASSERT_EQ(places.size(), 2U) << frame;
        ASSERT_EQ(places[0], places[1]) << frame;
        shown.push_back(places[0]);
    }

    // The pictures are turned into run lengths. At 16 ms a frame a tenth of a second is 100 / 16 =
    // 6.25 frames, so one image lasts 6 or 7. The same image twice running merges into a longer
    // run, which is why only a lower bound is checked.
    std::vector<int> holds;
    for (std::size_t frame = 0; frame < shown.size(); ++frame) {
        if (frame == 0 || shown[frame] != shown[frame - 1]) holds.push_back(0);
        ++holds.back();
    }
    // A new image comes every 6.25 frames, and may be the one before again. The first and last are cut short.
    ASSERT_GE(holds.size(), 5U);
    for (std::size_t hold = 1; hold + 1 < holds.size(); ++hold) EXPECT_GE(holds[hold], 6) << hold;
}

TEST(View, ThePoolHasOneSpriteForEachPlaceOfTheWindowAndGrowsWithIt) {
    Playground world;
    world.setLevel(1, TestLevel());
    Driver& game = world.startOnIntro({.size = {1080, 1920}, .adverts = false});
    EXPECT_EQ(game.countLogged("Generated 160 tiles for map"), 1) << "16 rows of 10 columns";

    game.resize({1536, 2048});
    game.wait(2);
    hub().PrepareForNewGame(1, true);
    ASSERT_TRUE(game.until(InGameMasterScript::LEVEL_READY_LOG));
    // Only the shortfall is made: 16 rows of 12 columns need 192 sprites, and 160 exist already.
    EXPECT_EQ(game.countLogged("Generated 32 tiles for map"), 1) << "two columns more";
    EXPECT_EQ(game.countLogged("Disabled 192 map tiles"), 1);
}

TEST(View, IsCentredAboveTheBallButKeptWithinTheMap) {
    // Rows, entry row, and the expected centre in hundredths. The wish is 1.25 above the ball:
    // entry row 12 gives 12.5 + 1.25 = 13.75. Row 5 would give 6.75, but half a window is 7, so 7
    // holds. On 20 rows the centre stops at 20 - 7 = 13. On 10 rows both limits cannot hold, and
    // the upper one wins with 3.
    const std::array<int, 3> cases[] = {{30, 5, 700}, {30, 12, 1375}, {20, 18, 1300}, {10, 6, 300}};
    for (const auto& [rows, entryRow, centreHundredths] : cases) {
        Playground world;
        const CurrentLiveMapScript& map =
            world.startOn(TestLevel(9, rows).entry({1, entryRow})).levelPlay().liveMap();
        EXPECT_EQ(map.get_MapCoordFromVirtualYp(0, false) * 100, centreHundredths);
        // The entry's centre is 1.5, and three to the left is -1.5, which wraps on nine columns to
        // 7.5.
        EXPECT_EQ(map.get_MapCoordFromVirtualXp(-3, true), 7.5f);
    }
}

TEST(View, TheMapAndTheWaterFadeOutOverASecond) {
    Playground world;
    // The entry is just above the grass, so the water can climb to 9.5 without reaching the ball's
    // row and ending the play.
    Driver& game = world.startOn(TestLevel().fillRow(9, tile::GRASS_FLAT_MID).entry({4, 10}), {.level = 8});
    game.touch({0, -5});
    while (game.levelPlay().waterLine() < 9.5f) game.wait(1);
    const auto strips = game.scene().findAll<RisingWaterStripScript>();
    ASSERT_EQ(strips.size(), 4U);
    // Carries the lower edge of one strip to the next. The first must start at the water line,
    // each later one where the last ended, and the final edge must be the bottom of the view, so
    // there is neither gap nor overlap.
    float top = game.levelPlay().liveMap().getViewportYpOfMapRowPos(game.levelPlay().waterLine());
    for (const auto* strip : strips) {
        EXPECT_NEAR(strip->sprite().corners()[0].y, top, 0.001f);
        top = strip->sprite().corners()[3].y;
    }
    EXPECT_NEAR(top, -7, 0.001f);
    EXPECT_EQ(strips[0]->sprite().colour(), (engine::Colour{0.2f, 0.6f, 1, 0.75f}));

    game.back();
    game.wait(29);
    // Half of the full 0.75, since half of the second has gone.
    EXPECT_NEAR(strips[0]->sprite().colour().alpha, 0.375f, 0.015f);
    const engine::Sprite& tile = game.scene().findAll<SingleMapTileScript>().front()->sprite();
    // The expected value has the tile 0.4 into a fade of 0.9 at the half second, which leaves
    // about 0.56. It shrinks in step, so its width equals its alpha.
    EXPECT_NEAR(tile.colour().alpha, 1 - 0.4f / 0.9f, 0.02f);
    EXPECT_EQ(tile.size().x, tile.colour().alpha);
}

}  // namespace
}  // namespace tumbrix

/*
 * Checks the grid geometry and the event queue against values worked out by hand. One list serves
 * all the lines in turn, so each generateTileList must drop the cells of the call before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ball/Geometry.h"
#include "ball/NonReflectEventsScript.h"

namespace tumbrix {
namespace {

using engine::Vec2;

TEST(Geometry, ALineListsTheCellsItPassesThroughInOrder) {
    // Coordinates are rounded down, so -0.5 lies in cell -1. From (0.5, 0.25) to (1.5, 1.25) x
    // reaches 1 at y = 0.75, hence (1, 0) before (1, 1). A line through the very corner of a cell
    // skips both side cells.
    const std::pair<MapLineScript, std::vector<MapCell>> cases[] = {
        {{{2.5f, 5.5f}, {2.7f, 5.9f}}, {{2, 5}}},
        {{{2.5f, 5.5f}, {2.5f, 3.1f}}, {{2, 5}, {2, 4}, {2, 3}}},
        {{{-0.5f, 0.5f}, {0.5f, 0.5f}}, {{-1, 0}, {0, 0}}},
        {{{0.5f, 0.25f}, {1.5f, 1.25f}}, {{0, 0}, {1, 0}, {1, 1}}},
        {{{1.5f, 1.75f}, {0.5f, 0.75f}}, {{1, 1}, {0, 1}, {0, 0}}},
        {{{0.5f, 0.5f}, {2.5f, 2.5f}}, {{0, 0}, {1, 1}, {2, 2}}},
    };
    LineTileListScript list;
    for (const auto& [line, cells] : cases) {
        list.generateTileList(line);
        EXPECT_THAT(list.cells(), testing::ElementsAreArray(cells));
    }
    // The line crosses 201 cells, but the list stops at 128.
    list.generateTileList({{0, 0}, {0, 200}});
    EXPECT_EQ(list.getTotalTilesCovered(), 128U);
}

TEST(Geometry, SegmentsCrossAtTheirEndsButNotAlongEachOther) {
    using IntersectionScript::testForIntersect;
    EXPECT_EQ(testForIntersect({{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}), (Vec2{1, 1}));
    EXPECT_EQ(testForIntersect({{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}), (Vec2{1, 0}));
    EXPECT_FALSE(testForIntersect({{0, 0}, {0.9f, 0}}, {{1, -1}, {1, 1}}));
    EXPECT_FALSE(testForIntersect({{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}));
    EXPECT_FALSE(testForIntersect({{1, 0}, {1, 0}}, {{1, -1}, {1, 1}}));
}

TEST(EventQueue, RefusesRepeatsAndOverflow) {
    NonReflectEventsScript queue;
    EXPECT_TRUE(queue.addEvent({COLLISON_BOMB, {3, 4}}));
    EXPECT_FALSE(queue.addEvent({COLLISON_BOMB, {3, 4}}));
    // One bomb event is in already, so 511 more fill the queue at 512. Row 4 gets in although the
    // bomb event has that cell: a repeat needs the same type too.
    for (int row = 0; row < 600; ++row) EXPECT_EQ(queue.addEvent({COLLISON_SPIKE, {3, row}}), row < 511);
}

}  // namespace
}  // namespace tumbrix

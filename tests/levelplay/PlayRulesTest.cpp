/*
 * Tests the rules of play without a running game. Each test builds a small map, hands the rules a
 * made-up list of collisions and a ring of ball points, and looks at the state, the map and what
 * the watcher was told. A frame goes through the events first, then tests the ball against the
 * water if the play is still on, and raises the water last. The state carries over from one frame
 * to the next, so cases that must not affect each other each get a fresh Play.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/FrameTime.h"
#include "levelplay/PlayRules.h"
#include "support/Playground.h"
#include "support/RecordingAudio.h"

namespace tumbrix {
namespace {

constexpr int ROWS = 30;
constexpr float RISE_PER_SEC = 0.6f;

// These cells must agree with the tiles that Play puts down, because the events below name a cell
// and the rules then change the map there.
constexpr MapCell BOMB_CELL{1, 10};
constexpr MapCell SPIKE_CELL{2, 10};
constexpr MapCell STAR_CELL{3, 10};
constexpr MapCell PICK_UP_CELL{5, 10};
constexpr MapCell EXIT_CELL{6, 10};
constexpr MapCell AIR_CELL{7, 10};

constexpr CollisionEvent BOMB{COLLISON_BOMB, BOMB_CELL};
constexpr CollisionEvent SPIKE{COLLISON_SPIKE, SPIKE_CELL};
constexpr CollisionEvent STAR{COLLISON_STAR_RED, STAR_CELL};
constexpr CollisionEvent TENNIS_BALL{COLLISON_BALL_TENNISBALL, PICK_UP_CELL};
constexpr CollisionEvent EXIT{COLLISON_EXIT, EXIT_CELL};
/// Does nothing at all where there is no spring.
constexpr CollisionEvent NOTHING{COLLISON_SPRING, AIR_CELL};

class Watcher final : public PlayWatcher {
public:
    // Keeps a copy of the state, not a reference, so that a later event in the same frame cannot
    // alter what was seen at this one.
    void reacted(CollisionEvent /*pEvent*/, const PlayState& pNow) override { seen.push_back(pNow); }
    void wetted(int pRingPointsUnder) override { wet.push_back(pRingPointsUnder); }
    void sank() override { ++sinkings; }

    /// What the play was as each event was told.
    std::vector<PlayState> seen;
    std::vector<int> wet;
    int sinkings = 0;
};

/// So many points of the ring just under the water line, the rest just above it.
BallPhysicsScript::Ring ringWith(int pPointsUnder, float pWaterLine) {
    BallPhysicsScript::Ring ring;
    // The offset of 0.01 puts each point clearly on one side of the line. With 9 points, indices 0
    // to 8 are under and the rest are over.
    for (int i = 0; i < BallPhysicsScript::TOTAL_MESH_POINTS; ++i)
        ring[i] = {4.5f, pWaterLine + (i < pPointsUnder ? -0.01f : 0.01f)};
    return ring;
}

/// A play on a map with one of each thing in row 10, and the water at 0.
struct Play {
    Play() {
        TestLevel level(9, ROWS);
        level.put(BOMB_CELL, tile::BOMB)
            .put(SPIKE_CELL, tile::SPIKE_UP_8)
            .put(STAR_CELL, tile::STAR_RED)
            .put(PICK_UP_CELL, tile::BALL_TENNIS)
            .exit(EXIT_CELL);
        map.load(level.data);
        map.startClock();
    }

    void frame(const std::vector<CollisionEvent>& pEvents, int pPointsUnder = 0) {
        // The ring is built round the current water line, so the number under is right wherever
        // the water stands.
        rules.playFrame(state, pEvents, ringWith(pPointsUnder, state.waterLine), map, watcher);
    }
    TileRef tileAt(MapCell pCell) const { return map.getTileRefAt(pCell.column, pCell.row); }

    // The random source and the sounds come before the map because the map is built from them.
    engine::Random random{0};
    RecordingSounds sounds;
    MapState map{random, sounds};
    const PlayRules rules{RISE_PER_SEC, ROWS};
    PlayState state;
    Watcher watcher;
};

TEST(Rules, WhatAnEventLeavesOnTheMapAndWhatItDoesToThePlay) {
    struct Case {
        CollisionEvent event;
        TileRef left;
        Fate fate;
        BallKind kind;
        int stars;
    };
    // Of these only the bomb, the star and the pick-up leave an empty cell. The spike and the exit
    // stay.
    const Case cases[] = {
        {BOMB, tile::EMPTY_TILE, Fate::BOMBED, BALL_FOOTBALL, 0},
        {SPIKE, tile::SPIKE_UP_8, Fate::STRUCK, BALL_FOOTBALL, 0},
        {STAR, tile::EMPTY_TILE, Fate::PLAYING, BALL_FOOTBALL, 1},
        {TENNIS_BALL, tile::EMPTY_TILE, Fate::PLAYING, BALL_TENNISBALL, 0},
        {EXIT, tile::EXIT_TILE, Fate::AT_EXIT, BALL_FOOTBALL, 0},
    };
    for (const auto& [event, left, fate, kind, stars] : cases) {
        SCOPED_TRACE(event.type);
        Play fresh;
        fresh.frame({event});
        EXPECT_EQ(fresh.tileAt(event.cell), left);
        EXPECT_EQ(fresh.state.fate, fate);
        EXPECT_EQ(fresh.state.kind, kind);
        EXPECT_EQ(fresh.state.stars, stars);
        // Must stop the test here if it fails, since the first element is read next.
        ASSERT_EQ(fresh.watcher.seen.size(), 1U);
        EXPECT_EQ(fresh.watcher.seen[0].fate, fate) << "the watcher is told once the rules have acted";
    }
}

TEST(Rules, EveryEventOfTheFrameActsThoughTheBallIsLostAndTheExitStillWins) {
    Play play;
    // The spike comes first and the bomb after the exit, with the whole ring under water as well,
    // so neither an earlier nor a later loss may displace the exit.
    play.frame({SPIKE, STAR, EXIT, BOMB, TENNIS_BALL}, BallPhysicsScript::TOTAL_MESH_POINTS);
    EXPECT_EQ(play.state.fate, Fate::AT_EXIT);
    EXPECT_EQ(play.state.stars, 1);
    EXPECT_EQ(play.state.kind, BALL_TENNISBALL);
    EXPECT_EQ(play.tileAt(BOMB_CELL), tile::EMPTY_TILE);
    EXPECT_EQ(play.watcher.seen.size(), 5U);
    EXPECT_THAT(play.watcher.wet, testing::IsEmpty()) << "an ended play is not tested against the water";
    // An ended play also stops the water, even in the frame in which it ended.
    EXPECT_EQ(play.state.waterLine, 0);
}

TEST(Rules, OnlyTheFirstHundredEventsOfAFrameAct) {
    for (const std::size_t before :
         {PlayRules::MOST_EVENTS_PER_FRAME - 1, PlayRules::MOST_EVENTS_PER_FRAME}) {
        SCOPED_TRACE(before);
        Play fresh;
        // Harmless events fill the places ahead of the spike. With one fewer than the limit the
        // spike is the last event to act and ends the play; with exactly the limit it is one too
        // many and is ignored.
        std::vector<CollisionEvent> events(before, NOTHING);
        events.push_back(SPIKE);
        fresh.frame(events);
        EXPECT_EQ(fresh.state.isPlaying(), before == PlayRules::MOST_EVENTS_PER_FRAME);
        EXPECT_EQ(fresh.watcher.seen.size(), std::min(events.size(), PlayRules::MOST_EVENTS_PER_FRAME));
    }
}

TEST(Rules, TheBallSinksOnceMoreThanHalfOfItIsUnderAndThenTheWaterStops) {
    // The rise of one frame. A line still at 0 in the sunk cases shows that sinking is tested
    // before the water moves.
    const float risen = RISE_PER_SEC * engine::FRAME_SECONDS;
    struct Case {
        int under;
        Fate fate;
        float waterLine;
    };
    // The ring has 16 points. Eight is exactly half and keeps the ball afloat, and nine sinks it.
    for (const auto& [under, fate, waterLine] : {Case{0, Fate::PLAYING, risen}, Case{8, Fate::PLAYING, risen},
                                                 Case{9, Fate::SUNK, 0}, Case{16, Fate::SUNK, 0}}) {
        SCOPED_TRACE(under);
        Play fresh;
        fresh.frame({}, under);
        EXPECT_EQ(fresh.state.fate, fate);
        EXPECT_EQ(fresh.state.waterLine, waterLine);
        // The watcher is told the count even when it is 0.
        EXPECT_THAT(fresh.watcher.wet, testing::ElementsAre(under));
        EXPECT_EQ(fresh.watcher.sinkings, fate == Fate::SUNK ? 1 : 0);
    }
}

TEST(Rules, TheWaterStopsARowAboveTheMap) {
    Play play;
    // Half a hundredth below the limit, so a full step would carry the line past 31. It must land
    // on 31 exactly.
    play.state.waterLine = ROWS + 0.995f;
    play.frame({});
    EXPECT_EQ(play.state.waterLine, ROWS + 1);
}

}  // namespace
}  // namespace tumbrix

/*
 * Plays small courses to check that the solver finds a route, knows a goal that can't be reached,
 * spots traps and detects gaps in the ground. Courses are compiled from text maps; a Crew works on
 * a Course, a Survey is made with the Crew, and a Guide draws on the Survey for one aim, in that
 * order. The route found is replayed in a fresh Simulator to confirm where it ends.
 */
#include <set>

#include <gmock/gmock.h>

#include "levels/LevelCompiler.h"
#include "solve/AimlessPlay.h"
#include "solve/ClumsyPlayer.h"
#include "solve/RouteSearch.h"
#include "solve/Traps.h"

namespace solve {
namespace {

using namespace tumbrix;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::Truly;

/// One star lies under collapsers and one over spikes. Only the tennis ball gets up to the exit.
constexpr const char* CELLAR = R"(#########
.........
.X.......
===......
###...*..
###......
###.T....
###...^..
###..===.
.........
*...@....
=%%======
#..######
#*.######
#==######
)";

/// Two rows of bare soil are too deep for a football.
constexpr const char* PIT = R"(#########
.........
.........
.........
.........
.........
.@.*.*.*.
.......X.
===...===
###...###
)";

Course courseOf(const std::string& pMap) {
    // Four solid rows go under the map, so its last line is row 4. The spikes line is written just
    // for maps that hold a '^'.
    std::string text = "stars red red red\n";
    if (pMap.find('^') != std::string::npos) text += "spikes up 900 200 1500 200 0\n";
    text += "map\n" + pMap + "#########\n#########\n#########\n#########\n";
    return {1, levels::compileLevel("level01.txt", text), {{-530, -260, -120, 0, 120, 260, 530}, 1}};
}

Finding solved(const Course& pCourse, int pThreads) {
    Crew crew(pCourse, pThreads);
    const Survey survey(crew, 1);
    return findRoute(crew, Guide(survey, Guide::Aim::ALL_STARS_FAST));
}

TEST(Solver, BreaksAFloorAndChangesBallOnARouteThatPlaysTheSameAfresh) {
    const Course course = courseOf(CELLAR);
    const auto [wins, route] = solved(course, 1);
    ASSERT_TRUE(wins);
    // The last hold may be shorter, as the route ends with it. first(size - 1) needs a route that
    // isn't empty.
    for (const Hold& hold : std::span(route).first(route.size() - 1))
        EXPECT_GE(hold.frames, SHORTEST_HOLD_FRAMES);

    Simulator fresh(course);
    const Moment end = momentsAlong(route, fresh).back();
    EXPECT_EQ(end.play.fate, Fate::AT_EXIT);
    EXPECT_EQ(end.frame, framesOf(route));
    EXPECT_EQ(end.stars(), ALL_STARS);
    EXPECT_EQ(end.play.kind, BALL_TENNISBALL);
    EXPECT_THAT(end.collapserHits, testing::Contains(HITS_TO_COLLAPSE));

    // The number of threads must not change the route.
    EXPECT_EQ(solved(course, 3).route, route);
}

TEST(Solver, SeesNoWayToAStarThatIsWalledIn) {
    std::string map = CELLAR;
    // The collapsers over the cellar star become firm ground, which closes it in, while the exit
    // stays within reach.
    std::ranges::replace(map, '%', '=');
    const Course course = courseOf(map);
    Crew crew(course, 1);
    const Survey survey(crew, 1);
    EXPECT_EQ(Guide(survey, Guide::Aim::ALL_STARS_FAST).framesFrom(0), Guide::NO_WAY);
    EXPECT_LT(Guide(survey, Guide::Aim::EXIT_FAST).framesFrom(0), Guide::NO_WAY);
}

TEST(Solver, FindsThatAPitIsATrapWhichTheClumsyPlayerAvoids) {
    const Course course = courseOf(PIT);
    Crew crew(course, 1);
    const Survey survey(crew, 1);
    const std::vector<Moment> traps = findTraps(crew, survey, Guide::Aim::EXIT_FAST);
    EXPECT_THAT(traps, Not(IsEmpty()));
    // The pit is the gap in rows 4 and 5; the ground beside it ends at row 5.
    EXPECT_THAT(traps, Each(Truly([](const Moment& trap) { return trap.cell().row <= 5; })));

    const Guide guide(survey, Guide::Aim::EXIT_CAREFULLY);
    std::set<float> arrivals;
    for (int seed = 0; seed < 5; ++seed) {
        const Moment end = playClumsily(crew.simulator(), guide, seed);
        EXPECT_EQ(end.play.fate, Fate::AT_EXIT);
        arrivals.insert(end.ball.centre.x);
    }
    EXPECT_GT(arrivals.size(), 1U) << "the player is not clumsy";
}

TEST(Solver, PutsBackABombThatHasBlownUpTheBall) {
    std::string map = PIT;
    // The bomb goes into column 1, right below the ball's start.
    map.replace(map.find(".......X."), 2, ".!");
    const Course course = courseOf(map);
    Simulator simulator(course);
    EXPECT_EQ(holdStill(simulator, 0).play.fate, Fate::BOMBED);
    // The second run uses the same simulator, so it ends alike only if the bomb is back in place.
    EXPECT_EQ(holdStill(simulator, 0).play.fate, Fate::BOMBED);
}

TEST(Solver, RandomPlayFindsGroundThatLacksAnEdge) {
    const auto leaksIn = [](const Course& course) {
        Simulator simulator(course);
        return findLeaks(simulator, std::array{simulator.start()}, 10'000, 0);
    };
    Course course = courseOf(PIT);
    EXPECT_THAT(leaksIn(course), IsEmpty());
    // Row 3 is the floor of the pit, the topmost of the four rows added. The untouched course
    // above serves as the control.
    course.level.serialized_MapTileRefs[getArrayIndex(4, 3)] = tile::SOIL_SOLID;
    EXPECT_THAT(leaksIn(course), Not(IsEmpty()));
}

}  // namespace
}  // namespace solve

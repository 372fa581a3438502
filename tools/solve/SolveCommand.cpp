/*
 * Solves one level and reports the outcome. The survey's guide first tells whether there is a way
 * at all, then the search looks for an exact route, and the real game replays it before it is
 * written to disk. A failure at either of the first two stages prints a map and what was or was
 * not reached.
 */
#include "engine/Error.h"
#include "engine/Files.h"
#include "solve/Commands.h"
#include "solve/RealGame.h"
#include "solve/RouteSearch.h"
#include "solve/TextMap.h"

namespace solve {
namespace {

// Reads one bit for each star: a set of 5 reports the first and third with `pHad` and the second
// with `pNotHad`.
std::string describeStars(const Course& pCourse, unsigned pStars, const char* pHad, const char* pNotHad) {
    std::string text;
    for (int star = 0; star < tumbrix::STARS_PER_LEVEL; ++star) {
        const auto [column, row] = pCourse.items[star];
        text += fmt::format("; star at {},{} {}", column, row, (pStars >> star & 1U) != 0 ? pHad : pNotHad);
    }
    return text;
}

void explainNoWay(const Course& pCourse, const Survey& pSurvey) {
    std::vector<Moment> reached;
    unsigned stars = 0;
    int highestRow = 0;
    for (const Survey::Spot& spot : pSurvey.spots()) {
        reached.push_back(spot.moment);
        highestRow = std::max(highestRow, spot.moment.cell().row);
        // Gathers stars over all links, whichever way they lie on, so a full set does not mean
        // that one way collects them. Hops that lose the ball do not count.
        for (const Survey::Link& link : spot.links) stars |= link.to == Survey::LOST ? 0 : link.stars;
    }
    // Asks for the exit alone, to tell an exit out of reach from stars that cannot be combined
    // with it.
    const bool reachesExit = Guide(pSurvey, Guide::Aim::EXIT_FAST).framesFrom(0) != Guide::NO_WAY;
    fmt::print("{}A dot is where the ball can bounce or float.\n",
               TextMap(pCourse).mark(reached, '.').text());
    fmt::print("Level {}: NO WAY. Highest bounce in row {}; exit {}{}.\n", pCourse.number, highestRow,
               reachesExit ? "reached" : "NOT reached",
               describeStars(pCourse, stars, "reached", "NOT reached"));
    if (reachesExit && stars == ALL_STARS) fmt::print("No one way takes in all three stars and the exit.\n");
}

void explainNoRoute(const Course& pCourse, std::span<const Moment> pNearest) {
    // There is always a last moment, since `momentsAlong` begins with the start.
    const Moment& end = pNearest.back();
    // The question mark goes on last, or the dot of the same place would cover it.
    fmt::print("{}", TextMap(pCourse).mark(pNearest, '.').mark(pNearest.last(1), '?').text());
    fmt::print("Level {}: NO ROUTE. The best play gets no further than the {} after {:.1f} s{}.\n",
               pCourse.number, listPlaces(pNearest.last(1)), secondsOf(end.frame),
               describeStars(pCourse, end.stars(), "taken", "NOT taken"));
    fmt::print(
        "What comes next needs luck, a timing that never comes, or a collapser or ball that is spent.\n");
}

}  // namespace

bool solveLevel(Crew& pCrew, const Survey& pSurvey, const Options& pOptions) {
    const Course& course = pCrew.course();
    const Guide guide(pSurvey, Guide::Aim::ALL_STARS_FAST);
    // Spot 0 is the entry, so this asks about the level as a whole.
    if (guide.framesFrom(0) == Guide::NO_WAY) {
        explainNoWay(course, pSurvey);
        return false;
    }
    const auto [wins, route] = findRoute(pCrew, guide);
    const std::vector<Moment> moments = momentsAlong(route, pCrew.simulator());
    if (!wins) {
        explainNoRoute(course, moments);
        return false;
    }

    const std::filesystem::path file = routeFile(pOptions.routes, course.number);
    const std::string script = scriptOf(route);
    // Plays the script from memory; the file is not touched yet. The frame counts must agree
    // exactly, as a win at another frame means that the two plays have parted.
    const Replay replay = replayInGame(pOptions.resources, course.number, {script, file.string()});
    if (!replay.winsAllStars || replay.frames() != framesOf(route))
        throw engine::Error("level {}: the game does not play the route as the solver did", course.number);
    // Reached only after the replay has agreed, so a failed one leaves an earlier route in place.
    engine::replaceFile(file, script);

    // A slow route is written too, but the level does not pass. Exactly the allowed time is
    // already too slow.
    const bool isInTime = framesOf(route) < course.allowedFrames();
    if (pOptions.showsMap) fmt::print("{}", TextMap(course).mark(moments, '.').text());
    fmt::print("Level {}: three stars in {:.1f} s, {} {:.1f} s. Wrote {}\n", course.number,
               secondsOf(framesOf(route)), isInTime ? "within" : "TOO SLOW for",
               secondsOf(course.allowedFrames()), file.string());
    return isInTime;
}

}  // namespace solve

/*
 * Puts one level through its tests and prints the outcome as a table row with remarks below.
 * `examine` gathers everything first: the stored route played in the real game, plays with a still
 * slider, clumsy and random plays, and traps found from the survey. The printing functions then
 * only read those findings. Deaths and traps are listed for information, while the faults alone
 * decide whether the level passes.
 */
#include <fmt/core.h>

#include "engine/FrameTime.h"
#include "solve/AimlessPlay.h"
#include "solve/ClumsyPlayer.h"
#include "solve/Commands.h"
#include "solve/RealGame.h"
#include "solve/TextMap.h"
#include "solve/Traps.h"

namespace solve {
namespace {

constexpr int LAST_EASY_LEVEL = 3;
// In tenths of the clumsy tries: of 20 tries, an easy level needs 18 wins and a later one 6.
constexpr int TENTHS_WON_IF_EASY = 9;
constexpr int TENTHS_WON = 3;

constexpr int RANDOM_PLAYS = 48;
constexpr int FRAMES_PER_RANDOM_PLAY = 5 * 60 * engine::FRAMES_PER_SECOND;

using Moments = std::vector<Moment>;

struct Findings {
    Replay route;
    bool holdingStillWins = false;
    /// How each of these plays ended.
    Moment waiting{};
    Moments clumsy{};

    Moments leaks{};
    Moments traps{};
    // Stays empty, without a search, when `traps` has entries, so an empty list does not by itself
    // mean that there are none.
    Moments trapsAfterCollapse{};
};

// The list is taken by value, so the caller's own keeps all its endings.
Moments endedBy(Moments pEnds, Fate pFate) {
    std::erase_if(pEnds, [&](const Moment& end) { return end.play.fate != pFate; });
    return pEnds;
}

Moments playAtRandom(Crew& pCrew, const Survey& pSurvey) {
    Moments starts;
    for (const Survey::Spot& spot : pSurvey.spots()) starts.push_back(spot.moment);
    // The job's index is its seed, so the findings do not depend on which thread takes it. The 48
    // jobs of five minutes each make four hours of play.
    const auto play = [&](Simulator& simulator, std::size_t seed) {
        return findLeaks(simulator, starts, FRAMES_PER_RANDOM_PLAY, seed);
    };
    Moments leaks;
    for (const Moments& found : pCrew.map(RANDOM_PLAYS, play))
        leaks.insert(leaks.end(), found.begin(), found.end());
    return leaks;
}

Findings examine(Crew& pCrew, const Survey& pSurvey, const Options& pOptions) {
    const int level = pCrew.course().number;
    Findings findings;
    if (exists(routeFile(pOptions.routes, level)))
        findings.route = replayInGame(pOptions.resources, level, readRoute(pOptions.routes, level));
    findings.holdingStillWins = winsByHoldingStill(pCrew.simulator());
    findings.waiting = holdStill(pCrew.simulator(), 0);

    const Guide guide(pSurvey, Guide::Aim::EXIT_CAREFULLY);
    findings.clumsy = pCrew.map(pOptions.clumsyTries, [&](Simulator& simulator, std::size_t seed) {
        return playClumsily(simulator, guide, seed);
    });

    findings.leaks = playAtRandom(pCrew, pSurvey);
    findings.traps = findTraps(pCrew, pSurvey, Guide::Aim::EXIT_FAST);
    if (findings.traps.empty())
        findings.trapsAfterCollapse = findTraps(pCrew, pSurvey, Guide::Aim::EXIT_AFTER_COLLAPSE);
    return findings;
}

// Sorts by length and takes the entry at half the size, which for an even count is the later of
// the middle two: the 11th of 20.
std::string medianTime(Moments pEnds) {
    if (pEnds.empty()) return "-";
    std::ranges::sort(pEnds, {}, &Moment::frame);
    return fmt::format("{:.0f} s", secondsOf(pEnds[pEnds.size() / 2].frame));
}

void printRow(const Course& pCourse, const Findings& pFindings) {
    const Moments wins = endedBy(pFindings.clumsy, Fate::AT_EXIT);
    // Waiting reads safe only if the water ended it; a wait that reached the exit would read
    // UNSAFE too.
    fmt::print("| {:5} | {:4} | {:5.1f} s | {:5.1f} s | {:4.0f} s | {:13} | {:7} | {:>11} | {:>11} |\n",
               pCourse.number, pCourse.rows(), secondsOf(pFindings.route.frames()),
               secondsOf(pCourse.allowedFrames()),
               secondsOf(pCourse.allowedFrames() - pFindings.route.frames()),
               pFindings.holdingStillWins ? "WINS" : "loses",
               pFindings.waiting.play.fate == Fate::SUNK ? "safe" : "UNSAFE",
               fmt::format("{}/{}", wins.size(), pFindings.clumsy.size()), medianTime(wins));
}

void printPlaces(const char* pWhat, const Moments& pMoments) {
    if (!pMoments.empty()) fmt::print("    {}: {}\n", pWhat, listPlaces(pMoments));
}

/// Answers whether there are none.
bool printFaults(const Course& pCourse, const Findings& pFindings) {
    // Comparing in tenths needs no fractions: 17 wins of 20 give 170 against 180 and fail. With no
    // tries, 0 < 0 is false and there is no fault.
    const std::size_t tenthsNeeded = pCourse.number <= LAST_EASY_LEVEL ? TENTHS_WON_IF_EASY : TENTHS_WON;
    const std::size_t wins = endedBy(pFindings.clumsy, Fate::AT_EXIT).size();
    // The texts are built whether or not their faults are found, so `listPlaces` is called even
    // for an empty list of leaks. A route that does not win with all stars is reported once, not
    // as too slow as well; one that takes exactly the allowed frames is too slow.
    const std::pair<bool, std::string> faults[] = {
        {!pFindings.route.winsAllStars, "there is no route that wins with three stars"},
        {pFindings.route.winsAllStars && pFindings.route.frames() >= pCourse.allowedFrames(),
         "the route is too slow"},
        {pFindings.holdingStillWins, "holding the slider still wins"},
        {pFindings.waiting.isLost() && pFindings.waiting.play.fate != Fate::SUNK,
         "waiting at the entry kills the " + listPlaces({&pFindings.waiting, 1})},
        {wins * 10 < pFindings.clumsy.size() * tenthsNeeded, "the clumsy player wins too seldom"},
        {!pFindings.leaks.empty(),
         "into the ground or out of the map goes the " + listPlaces(pFindings.leaks)},
    };
    for (const auto& [isFound, text] : faults) {
        if (isFound) fmt::print("    FAULT: {}\n", text);
    }
    return std::ranges::none_of(faults, [](const auto& fault) { return fault.first; });
}

}  // namespace

void printTableHead() {
    // The columns and their widths have to match `printRow`, which prints each level's row
    // separately.
    fmt::print(
        "| level | rows |   route | allowed | margin | holding still | waiting | clumsy wins | clumsy time "
        "|\n"
        "|------:|-----:|--------:|--------:|-------:|---------------|---------|------------:|------------:|"
        "\n");
}

bool checkLevel(Crew& pCrew, const Survey& pSurvey, const Options& pOptions) {
    const Findings findings = examine(pCrew, pSurvey, pOptions);
    printRow(pCrew.course(), findings);
    printPlaces("clumsy and bombed", endedBy(findings.clumsy, Fate::BOMBED));
    printPlaces("clumsy and spiked or shocked", endedBy(findings.clumsy, Fate::STRUCK));
    printPlaces("clumsy and sunk", endedBy(findings.clumsy, Fate::SUNK));
    printPlaces("trapped", findings.traps);
    printPlaces("trapped once every collapser is spent", findings.trapsAfterCollapse);
    return printFaults(pCrew.course(), findings);
}

}  // namespace solve

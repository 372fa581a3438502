/*
 * Finds places where the ball can linger without a way to the exit. The coarse survey comes first:
 * spots with no way out are peeled until those on rings, or between them, remain. One moment for
 * each cell is then played out exactly by the crew, and it counts as a trap if that play finds no
 * escape. Both stages ask the same guide.
 */
#include "solve/Traps.h"

#include <set>
#include <utility>

namespace solve {

namespace {

constexpr std::size_t MOST_STEPS_TO_ESCAPE = 200;
constexpr float ESCAPE_GRAIN = 4;

/// Those of the spots that lead to another of them and are reached from one. The rest are only passed.
std::set<int> withoutLooseEnds(const Survey& pSurvey, const std::set<int>& pSpots) {
    std::set<int> leading;
    std::set<int> reached;
    for (const int spot : pSpots) {
        for (const Survey::Link& link : pSurvey.spots()[spot].links) {
            // Links that wear out cannot hold the ball in a ring for good, so they do not count.
            if (link.wearsOut || !pSpots.contains(link.to)) continue;
            leading.insert(spot);
            reached.insert(link.to);
        }
    }
    // A spot that links to itself passes both tests and stays.
    std::erase_if(leading, [&](int spot) { return !reached.contains(spot); });
    return leading;
}

/// The survey is coarse, and may join spots in a ring that exact play soon leaves.
bool canEscape(Simulator& pSimulator, const Survey& pSurvey, const Guide& pGuide, const Moment& pFrom) {
    std::vector<Moment> reached{pFrom};
    std::set<Key> seen;
    // The list grows while it is walked, so the bound is worked out anew each round. When the
    // steps run out, the answer is false.
    for (std::size_t i = 0; i < std::min(reached.size(), MOST_STEPS_TO_ESCAPE); ++i) {
        for (const float rate : pSimulator.course().launch.rates) {
            const Moment end = pSimulator.hop(reached[i], rate);
            if (end.isLost()) continue;
            const auto spot = pSurvey.spotLike(end);
            if (!end.isPlaying() || (spot && pGuide.framesFrom(*spot) != Guide::NO_WAY)) return true;
            // Moments that share a coarse key count as one, which keeps rings from filling the
            // list.
            if (seen.insert(motionKey(end, ESCAPE_GRAIN)).second) reached.push_back(end);
        }
    }
    return false;
}

}  // namespace

std::vector<Moment> findTraps(Crew& pCrew, const Survey& pSurvey, Guide::Aim pAim) {
    const Guide guide(pSurvey, pAim);
    std::set<int> spots;
    for (int spot = 0; spot < std::ssize(pSurvey.spots()); ++spot) {
        if (guide.framesFrom(spot) == Guide::NO_WAY) spots.insert(spot);
    }
    // One pass can loosen the next spot: of a chain 1, 2, 3 the first pass leaves 2 and the second
    // nothing. The loop ends once a pass removes none.
    for (std::size_t before = 0; std::exchange(before, spots.size()) != spots.size();)
        spots = withoutLooseEnds(pSurvey, spots);

    std::vector<Moment> suspects;
    std::set<Key> cells;
    for (const int spot : spots) {
        Moment moment = pSurvey.spots()[spot].moment;
        // Exact play has to start with the collapse already done, as this aim supposes.
        if (pAim == Guide::Aim::EXIT_AFTER_COLLAPSE) moment.collapserHits.fill(HITS_TO_COLLAPSE);
        if (cells.insert(cellKey(moment)).second) suspects.push_back(moment);
    }
    const auto confirm = [&](Simulator& simulator, std::size_t i) {
        return canEscape(simulator, pSurvey, guide, suspects[i]) ? std::nullopt : std::optional(suspects[i]);
    };
    std::vector<Moment> traps;
    for (const std::optional<Moment>& trap : pCrew.map(suspects.size(), confirm)) {
        if (trap) traps.push_back(*trap);
    }
    return traps;
}

}  // namespace solve

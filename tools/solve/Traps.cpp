#include "solve/Traps.h"

#include <set>
#include <utility>

namespace solve {

namespace {

/// Those of the spots that lead to another of them and are reached from one. The rest are only passed.
std::set<int> withoutLooseEnds(const Survey& pSurvey, const std::set<int>& pSpots) {
    std::set<int> leading;
    std::set<int> reached;
    for (const int spot : pSpots) {
        for (const Survey::Link& link : pSurvey.spots()[spot].links) {
            if (link.wearsOut || !pSpots.contains(link.to)) continue;
            leading.insert(spot);
            reached.insert(link.to);
        }
    }
    std::erase_if(leading, [&](int spot) { return !reached.contains(spot); });
    return leading;
}

}  // namespace

std::vector<Moment> findTraps(const Survey& pSurvey, Guide::Aim pAim) {
    const Guide guide(pSurvey, pAim);
    std::set<int> spots;
    for (int spot = 0; spot < std::ssize(pSurvey.spots()); ++spot) {
        if (guide.framesFrom(spot) == Guide::NO_WAY) spots.insert(spot);
    }
    for (std::size_t before = 0; std::exchange(before, spots.size()) != spots.size();)
        spots = withoutLooseEnds(pSurvey, spots);

    std::vector<Moment> traps;
    for (const int spot : spots) traps.push_back(pSurvey.spots()[spot].moment);
    return traps;
}

}  // namespace solve

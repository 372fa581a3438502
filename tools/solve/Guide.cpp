/*
 * Turns the survey's graph of spots and links into tables of the frames still needed to reach the
 * exit. The constructor finds the shortest ways for each set of missing stars, then, for careful
 * play, reworks them with the risk of slips, and lastly takes the best of each cell. That order
 * matters, since the cell table copies the finished figures. `framesToGo` looks for a matching
 * spot first and falls back to the cell.
 */
#include "solve/Guide.h"

#include <numeric>
#include <queue>

namespace solve {
namespace {

/// What it is reckoned to cost to get from anywhere in a cell to its best spot.
constexpr int FRAMES_TO_LINE_UP = 120;
constexpr int SLIP_SWEEPS = 60;

Key cellOf(const Moment& pSpot) { return cellKey(pSpot) ^ changesKey(pSpot); }

}  // namespace

Guide::Guide(const Survey& pSurvey, Aim pAim)
    : mSurvey(pSurvey),
      mWantedStars(pAim == Aim::ALL_STARS_FAST ? ALL_STARS : 0),
      mWays(pSurvey.spots().size()) {
    findShortestWays(pAim != Aim::EXIT_AFTER_COLLAPSE);
    if (pAim == Aim::EXIT_CAREFULLY) allowForSlips();
    summariseCells();
}

/// Dijkstra's search, backwards from the exit, over pairs of a spot and the stars still to fetch.
void Guide::findShortestWays(bool pUseCollapsers) {
    using Entry = std::tuple<int, int, unsigned>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;

    const auto extend = [&](int from, const Survey::Link& link, unsigned missingAfter, Way rest) {
        const Way way{link.frames + rest.frames, link.through | rest.through};
        for (unsigned missing = 0; missing <= mWantedStars; ++missing) {
            // The link must turn `missing` into exactly the set still wanted at its far end. If
            // that set is 0b010 and the link brings 0b001, both 0b010 and 0b011 fit, as passing a
            // star already fetched changes nothing.
            if ((missing & ~link.stars) != missingAfter || way.frames >= mWays[from][missing].frames)
                continue;
            mWays[from][missing] = way;
            queue.emplace(way.frames, from, missing);
        }
    };

    std::vector<std::vector<std::pair<int, const Survey::Link*>>> arrivals(mWays.size());
    for (int spot = 0; spot < std::ssize(mWays); ++spot) {
        for (const Survey::Link& link : mSurvey.spots()[spot].links) {
            if (link.wearsOut && !pUseCollapsers) continue;
            if (link.to == Survey::EXIT) extend(spot, link, 0, {.frames = 0});
            if (link.to >= 0) arrivals[link.to].emplace_back(spot, &link);
        }
    }
    while (!queue.empty()) {
        const auto [frames, spot, missing] = queue.top();
        queue.pop();
        // An entry is stale if a shorter way was found after it was queued.
        if (frames > mWays[spot][missing].frames) continue;
        for (const auto& [from, link] : arrivals[spot]) extend(from, *link, missing, mWays[spot][missing]);
    }
}

/// Value iteration, which settles soonest from the exit outwards.
void Guide::allowForSlips() {
    std::vector<int> spots(mWays.size());
    std::iota(spots.begin(), spots.end(), 0);
    std::erase_if(spots, [&](int spot) { return framesFrom(spot) == NO_WAY; });
    std::ranges::stable_sort(spots, {}, [&](int spot) { return framesFrom(spot); });
    for (int sweep = 0; sweep < SLIP_SWEEPS; ++sweep) {
        // Figures are replaced in place, so spots further out already build on this sweep's
        // results.
        for (const int spot : spots) mWays[spot][0].frames = framesWithSlips(spot);
    }
}

/// The best mean if half of all moves land one position off. Knocking out a collapser takes no aim.
int Guide::framesWithSlips(int pSpot) const {
    const std::vector<Survey::Link>& links = mSurvey.spots()[pSpot].links;
    const auto framesBy = [&](int index) {
        const Survey::Link& link = links[index];
        const int rest = link.to == Survey::EXIT ? 0 : link.to == Survey::LOST ? NO_WAY : framesFrom(link.to);
        return rest == NO_WAY ? framesFrom(pSpot) + FRAMES_FOR_DYING : link.frames + rest;
    };
    int best = NO_WAY;
    for (int i = 0; i < POSITIONS; ++i) {
        // The chosen position weighs a half and each neighbour a quarter; at either end the
        // outward slip stays put. With 100 frames for the position, 140 for one neighbour and 1100
        // for a fatal one (200 from here plus 900), the mean is (200 + 1240) / 4 = 360.
        const int slips = framesBy(std::max(i - 1, 0)) + framesBy(std::min(i + 1, POSITIONS - 1));
        best = std::min(best, (2 * framesBy(i) + slips) / 4);
    }
    for (int i = POSITIONS; i < std::ssize(links); ++i) best = std::min(best, framesBy(i));
    return best;
}

void Guide::summariseCells() {
    for (std::size_t spot = 0; spot < mWays.size(); ++spot) {
        Ways& best = mWaysByCell[cellOf(mSurvey.spots()[spot].moment)];
        for (unsigned missing = 0; missing <= mWantedStars; ++missing) {
            const auto [frames, through] = mWays[spot][missing];
            // `NO_WAY` plus the cost of lining up is not below `NO_WAY`, so spots without a way
            // leave the cell's entry alone.
            if (frames + FRAMES_TO_LINE_UP < best[missing].frames)
                best[missing] = {frames + FRAMES_TO_LINE_UP, through};
        }
    }
}

int Guide::framesToGo(const Moment& pMoment) const {
    const unsigned missing = mWantedStars & ~pMoment.stars();
    if (!pMoment.isPlaying()) return pMoment.isLost() || missing != 0 ? NO_WAY : 0;

    Way way;
    if (const auto spot = mSurvey.spotLike(pMoment)) way = mWays[*spot][missing];
    if (way.frames == NO_WAY) {
        const auto cell = mWaysByCell.find(cellOf(mSurvey.asSpot(pMoment)));
        if (cell != mWaysByCell.end()) way = cell->second[missing];
    }
    for (int i = 0; i < COLLAPSERS; ++i) {
        // Hits already dealt are taken off the cost. Without a way `through` is empty, so `NO_WAY`
        // comes back unchanged.
        if (way.through[i]) way.frames -= pMoment.collapserHits[i] * Survey::FRAMES_PER_HIT;
    }
    return way.frames;
}

}  // namespace solve

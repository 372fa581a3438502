/*
 * Explores a level breadth first from the entry. Each wave hops from every spot that has no links
 * yet, with every slider position, and the ends become links to known or new spots until no new
 * ones turn up. The crew plays the hops, but spots are added only afterwards, in order, so their
 * numbers do not depend on which hop finished first. Ends are reduced by `asSpot` before they are
 * compared, which keeps the number of spots down.
 */
#include "solve/Survey.h"

namespace solve {
namespace {

using namespace tumbrix;

/// A hop that a spike or an arc ends is tried again at other times, which fit no usual cycle.
constexpr int RETRIES = 7;
constexpr float SECONDS_BETWEEN_RETRIES = 0.73f;
// Added once to a hop that was struck, however many retries it takes.
constexpr int FRAMES_FOR_WAITING = 60;

constexpr int MOST_LAYERS_OF_COLLAPSERS = 3;

struct Trial {
    Moment end;
    Survey::Link link;
};

Collapsers collapsersHit(const Moment& pMoment) {
    Collapsers hit;
    for (int i = 0; i < COLLAPSERS; ++i) hit[i] = pMoment.collapserHits[i] > 0;
    return hit;
}

Trial tryHop(Simulator& pSimulator, Moment pFrom, float pRate, Collapsers pThrough) {
    // A collapser counts as either whole or gone here, so one that was hit at all is taken as
    // knocked out.
    const Collapsers gone = collapsersHit(pFrom) | pThrough;
    for (int i = 0; i < COLLAPSERS; ++i) pFrom.collapserHits[i] = gone[i] ? HITS_TO_COLLAPSE : 0;
    // Two collapsers to clear cost 120 frames for each hit that one of them needs.
    int delay = static_cast<int>(pThrough.count()) * HITS_TO_COLLAPSE * Survey::FRAMES_PER_HIT;

    Moment end = pSimulator.hop(pFrom, pRate);
    if (end.play.fate == Fate::STRUCK) delay += FRAMES_FOR_WAITING;
    for (int retry = 0; retry < RETRIES && end.play.fate == Fate::STRUCK; ++retry) {
        pFrom.clock += SECONDS_BETWEEN_RETRIES;
        end = pSimulator.hop(pFrom, pRate);
    }
    // A spot has no stars taken, so `stars` holds those of this hop alone. `wearsOut` means that
    // it touched a collapser that was not yet gone.
    return {end,
            {.frames = end.frame - pFrom.frame + delay,
             .stars = end.stars(),
             .through = pThrough,
             .wearsOut = collapsersHit(end) != gone}};
}

std::vector<Trial> tryEverything(Simulator& pSimulator, const Moment& pFrom) {
    const auto& rates = pSimulator.course().launch.rates;
    std::vector<Trial> trials;
    trials.reserve(rates.size());
    for (const float rate : rates) trials.push_back(tryHop(pSimulator, pFrom, rate, {}));
    for (int position = 0; position < POSITIONS; ++position) {
        // A copy, because `emplace_back` below may move the vector's contents.
        Trial trial = trials[position];
        for (int layer = 0; layer < MOST_LAYERS_OF_COLLAPSERS && trial.link.wearsOut; ++layer) {
            // Earlier layers are still marked as hit in the end moment, so the set grows: first A,
            // then A and B if B was behind it.
            const Collapsers inTheWay = collapsersHit(trial.end) & ~collapsersHit(pFrom);
            trial = trials.emplace_back(tryHop(pSimulator, pFrom, rates[position], inTheWay));
        }
    }
    return trials;
}

}  // namespace

Survey::Survey(Crew& pCrew, float pGrain) : mMap(pCrew.simulator().map()), mGrain(pGrain) {
    add(pCrew.simulator().start());
    // `done` moves on inside the loop, as each spot gets its links.
    for (std::size_t done = 0; done < mSpots.size();) {
        const auto wave = pCrew.map(mSpots.size() - done, [&](Simulator& simulator, std::size_t i) {
            return tryEverything(simulator, mSpots[done + i].moment);
        });
        for (const std::vector<Trial>& trials : wave) {
            for (auto [end, link] : trials) {
                link.to = end.isPlaying() ? add(end) : end.isLost() ? LOST : EXIT;
                // Looked up afresh, since `add` may have moved the spots.
                mSpots[done].links.push_back(link);
            }
            ++done;
        }
    }
}

int Survey::add(const Moment& pMoment) {
    const Moment spot = asSpot(pMoment);
    // The first moment with a key stands for all later ones; the new index is the size before the
    // push.
    const auto [entry, isNew] = mSpotsByKey.try_emplace(keyOfSpot(spot), mSpots.size());
    if (isNew) mSpots.push_back({spot});
    return entry->second;
}

std::optional<int> Survey::spotLike(const Moment& pMoment) const {
    const auto entry = mSpotsByKey.find(keyOfSpot(asSpot(pMoment)));
    return entry == mSpotsByKey.end() ? std::nullopt : std::optional(entry->second);
}

Moment Survey::asSpot(const Moment& pMoment) const {
    Moment spot{.ball = pMoment.ball,
                .play = {.kind = pMoment.play.kind, .waterLine = NO_WATER},
                .clock = pMoment.clock};
    const float radius = BALL_TRAITS[spot.play.kind].BALL_IMAGE_WIDTH_IN_SPRITE / 2;
    // Looks at the cells under the four corners of the ball's square. A fully collapsed one there
    // stays gone, or the ball would be inside it; one that is only partly worn counts as whole.
    for (const float x : {spot.ball.centre.x - radius, spot.ball.centre.x + radius}) {
        for (const float y : {spot.ball.centre.y - radius, spot.ball.centre.y + radius}) {
            const auto [column, row] = mMap.wrapped({engine::floorToInt(x), engine::floorToInt(y)});
            if (TileConstants::getTileType(mMap.getTileRefAt(column, row)) != TILE_COLLAPSER) continue;
            const int index = mMap.getAnimatorRefAt(column, row);
            if (pMoment.collapserHits.at(index) == HITS_TO_COLLAPSE)
                spot.collapserHits[index] = HITS_TO_COLLAPSE;
        }
    }
    return spot;
}

}  // namespace solve

#pragma once

#include <bitset>
#include <optional>
#include <unordered_map>

#include "solve/Crew.h"
#include "solve/Likeness.h"

namespace solve {

using Collapsers = std::bitset<COLLAPSERS>;

/// Every spot that the ball can get to, and where each slider position takes it from there.
///
/// It is a sketch to steer by and proves nothing. One moment stands for all that are like it; there is no
/// water; items and collapsers are always back in place; and a timed hazard is passed if it ever can be.
class Survey {
public:
    /// In place of a spot.
    static constexpr int EXIT = -1;
    static constexpr int LOST = -2;
    /// What one hit on a collapser that is in the way is reckoned to take.
    static constexpr int FRAMES_PER_HIT = 60;

    struct Link {
        int to = LOST;
        int frames = 0;
        unsigned stars = 0;
        /// Those that must be knocked out first. The time for that is in `frames`.
        Collapsers through{};
        /// It bounces off a collapser, so it does not last for ever.
        bool wearsOut = false;
    };

    struct Spot {
        Moment moment;
        /// One for each slider position, then any that lead through collapsers.
        std::vector<Link> links{};
    };

    /// See `motionKey` for the grain.
    Survey(Crew& pCrew, float pGrain);

    /// The first is the entry.
    const std::vector<Spot>& spots() const { return mSpots; }
    std::optional<int> spotLike(const Moment& pMoment) const;
    /// The moment with everything put back, except a collapser in whose place the ball is.
    Moment asSpot(const Moment& pMoment) const;

private:
    int add(const Moment& pMoment);
    Key keyOfSpot(const Moment& pSpot) const { return motionKey(pSpot, mGrain) ^ changesKey(pSpot); }

    /// A copy, since the simulator's own changes as it plays.
    const tumbrix::MapState mMap;
    float mGrain;
    std::vector<Spot> mSpots;
    std::unordered_map<Key, int> mSpotsByKey;
};

}  // namespace solve

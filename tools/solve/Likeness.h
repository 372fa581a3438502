#pragma once

#include <cstdint>
#include <initializer_list>

#include "solve/Simulator.h"

// Keys under which a search counts moments as the same.

namespace solve {

using Key = std::uint64_t;

constexpr Key keyOf(std::initializer_list<std::int64_t> pParts, Key pKey = 0) {
    for (const std::int64_t part : pParts) {
        pKey = (pKey + static_cast<Key>(part) + 1) * 0x9E3779B97F4A7C15U;
        pKey ^= pKey >> 29U;
    }
    return pKey;
}

/// The same ball in the same cell.
inline Key cellKey(const Moment& pMoment) {
    return keyOf({pMoment.play.kind, pMoment.cell().column, pMoment.cell().row});
}

/// The same ball in nearly the same place, about to do nearly the same. A greater `pGrain` tells more apart.
inline Key motionKey(const Moment& pMoment, float pGrain) {
    const auto band = [&](float value, float width) {
        return engine::floorToInt(value * pGrain / width + 0.5f);
    };
    const auto [centre, speed, inBubbles, inWaterfall] = pMoment.ball;
    if (inBubbles)
        return keyOf({band(centre.x, 0.75f), band(speed.x, 4), band(speed.y, 4)}, ~cellKey(pMoment));
    // A bounce forgets how fast the ball came, but not from which side.
    return keyOf({band(centre.x, 1.0f / 3), band(normalised(speed).x, 0.2f), speed.y > 0}, cellKey(pMoment));
}

/// The same items taken and the same collapsers worn.
inline Key changesKey(const Moment& pMoment) {
    std::int64_t hits = 0;
    for (const int count : pMoment.collapserHits) hits = hits * (HITS_TO_COLLAPSE + 1) + count;
    return keyOf({static_cast<std::int64_t>(pMoment.taken), hits});
}

}  // namespace solve

#pragma once

#include "solve/Survey.h"

namespace solve {

/// Reckons from a survey how long the ball still needs to reach the exit.
class Guide {
public:
    /// The reckoning where the survey shows no way.
    static constexpr int NO_WAY = 1'000'000;
    /// How far a careful player goes out of the way to avoid a fatal slip.
    static constexpr int FRAMES_FOR_DYING = 900;

    enum class Aim {
        ALL_STARS_FAST,
        EXIT_FAST,
        /// For a hand that often misses by one slider position.
        EXIT_CAREFULLY,
        /// With every collapser spent.
        EXIT_AFTER_COLLAPSE,
    };

    /// The survey must outlive the guide.
    Guide(const Survey& pSurvey, Aim pAim);

    int framesToGo(const Moment& pMoment) const;
    /// From a spot, with no star yet.
    int framesFrom(int pSpot) const { return mWays[pSpot][mWantedStars].frames; }

private:
    struct Way {
        int frames = NO_WAY;
        Collapsers through{};
    };
    /// By the set of stars still to fetch.
    using Ways = std::array<Way, ALL_STARS + 1>;

    void findShortestWays(bool pUseCollapsers);
    void allowForSlips();
    int framesWithSlips(int pSpot) const;
    void summariseCells();

    const Survey& mSurvey;
    unsigned mWantedStars;
    std::vector<Ways> mWays;
    /// The best of each cell, for a moment that is like no spot with a way.
    std::unordered_map<Key, Ways> mWaysByCell;
};

}  // namespace solve

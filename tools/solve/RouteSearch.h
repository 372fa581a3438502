#pragma once

#include "solve/Guide.h"
#include "solve/Route.h"

namespace solve {

struct Finding {
    /// Whether the route reaches the exit with the guide's stars. If not, it is the one that came nearest.
    bool wins = false;
    Route route;
};

/// Searches exact play for a short route, more and more widely until one wins in the time allowed.
Finding findRoute(Crew& pCrew, const Guide& pGuide);

}  // namespace solve

#pragma once

#include "solve/Guide.h"

namespace solve {

/// Moments from which the guide knows no way to the exit, though the ball can live on until the water comes.
std::vector<Moment> findTraps(const Survey& pSurvey, Guide::Aim pAim);

}  // namespace solve

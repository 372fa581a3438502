#pragma once

#include "solve/Guide.h"

namespace solve {

/// Moments from which the guide knows no way to the exit, though the ball can live on until the water comes.
/// One for each ball and cell.
std::vector<Moment> findTraps(Crew& pCrew, const Survey& pSurvey, Guide::Aim pAim);

}  // namespace solve

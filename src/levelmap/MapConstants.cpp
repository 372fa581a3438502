/*
 * Looks up tuning values by the selected level's number, which must be from 0 to `MAX_GAME_AREAS`
 * - 1.
 */
#include "levelmap/MapConstants.h"

#include "shell/PersistentScript.h"

namespace tumbrix::MapConstants {

float getSelectedLevelWaterRiseRate() { return WATER_RISE_RATES[hub().progress().GetSelectedLevelNumber()]; }

float getSelectedLevelBallRadiusFract() {
    return BALL_RADIUS_FRACT_OF_MAP_TILE[hub().progress().GetSelectedLevelNumber()];
}

}  // namespace tumbrix::MapConstants

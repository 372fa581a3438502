#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Languages.h"

namespace tumbrix {

/// The length of the per-level arrays, which are indexed by level number.
inline constexpr int MAX_DEFINED_SERIALIZABLE_GAME_LEVELS = 30;

/// The library that the save file and the level files say their class is from.
inline constexpr std::string_view STORED_LIBRARY_NAME =
    "Tumbrix, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The record in the save file.
struct GameData {
    std::int32_t sr_runningScore = 0;
    std::int32_t sr_selectedLevelNumber = 1;
    std::int32_t sr_highScore = 0;
    std::int32_t sr_currentLanguageSelection = US;
    std::vector<std::int32_t> sr_numStars = std::vector<std::int32_t>(MAX_DEFINED_SERIALIZABLE_GAME_LEVELS);
    /// Since the last like-it message.
    std::int32_t sr_numLaunches = 0;
    /// The reserve members `sr_emptyint05` to `sr_emptyint19`, stored and restored unchanged.
    std::array<std::int32_t, 15> sr_emptyint{};
    bool sr_instructionsAccessed = false;
    bool sr_userHasMadeGDPRChoice = false;
    bool sr_userWantsPersonalisedAds_NOT_IN_USE = false;
    bool sr_userWantsNONPersonalisedAds_NOT_IN_USE = false;
    bool sr_userHasUpgradedToPro_NOTINUSE = false;
    bool sr_userHasFollowedRateLink = false;
    /// The reserve members `sr_emptyBool06` to `sr_emptyBool19`.
    std::array<bool, 14> sr_emptyBool{};
    std::vector<bool> sr_levelLocked = std::vector<bool>(MAX_DEFINED_SERIALIZABLE_GAME_LEVELS);

    friend bool operator==(const GameData&, const GameData&) = default;
};

std::string encodeGameData(GameData pData);

/// Throws `engine::Error` for anything but one whole record.
GameData decodeGameData(std::string_view pBytes);

}  // namespace tumbrix

/*
 * Turns the save record into bytes and back. A single member list, built by describe, serves both
 * directions: an entry pairs a stored name with the address of a field, so writing reads through
 * those addresses and reading fills them. Decoding then checks the length of the two per-level
 * arrays before the record is handed on.
 */
#include "shell/GameData.h"

#include "engine/Error.h"
#include "engine/Nrbf.h"

namespace tumbrix {
namespace {

using engine::nrbf::Member;

engine::nrbf::Description describe(GameData& pData) {
    std::vector<Member> members{
        {"sr_runningScore", &pData.sr_runningScore},
        {"sr_selectedLevelNumber", &pData.sr_selectedLevelNumber},
        {"sr_highScore", &pData.sr_highScore},
        {"sr_currentLanguageSelection", &pData.sr_currentLanguageSelection},
        {"sr_numStars", &pData.sr_numStars},
        {"sr_numLaunches", &pData.sr_numLaunches},
    };
    // Numbers the fields of an array upwards from the given start, padded to two digits: the 15
    // fields of sr_emptyint become sr_emptyint05 to sr_emptyint19.
    const auto addReserve = [&](const char* stem, int number, auto& fields) {
        for (auto& field : fields) members.push_back({fmt::format("{}{:02}", stem, number++), &field});
    };
    addReserve("sr_emptyint", 5, pData.sr_emptyint);
    const Member flags[] = {
        {"sr_instructionsAccessed", &pData.sr_instructionsAccessed},
        {"sr_userHasMadeGDPRChoice", &pData.sr_userHasMadeGDPRChoice},
        {"sr_userWantsPersonalisedAds_NOT_IN_USE", &pData.sr_userWantsPersonalisedAds_NOT_IN_USE},
        {"sr_userWantsNONPersonalisedAds_NOT_IN_USE", &pData.sr_userWantsNONPersonalisedAds_NOT_IN_USE},
        {"sr_userHasUpgradedToPro_NOTINUSE", &pData.sr_userHasUpgradedToPro_NOTINUSE},
        {"sr_userHasFollowedRateLink", &pData.sr_userHasFollowedRateLink},
    };
    members.insert(members.end(), std::begin(flags), std::end(flags));
    addReserve("sr_emptyBool", 6, pData.sr_emptyBool);
    members.push_back({"sr_levelLocked", &pData.sr_levelLocked});
    return {"GameData", std::move(members)};
}

}  // namespace

// The record comes by value because describe needs a non-const reference to take the field
// addresses from.
std::string encodeGameData(GameData pData) {
    return engine::nrbf::write(describe(pData), STORED_LIBRARY_NAME);
}

GameData decodeGameData(std::string_view pBytes) {
    GameData data;
    engine::nrbf::read(pBytes, describe(data));
    // Progress checks a level against this constant and not against the vector's size, so a
    // shorter array would be read past its end.
    if (data.sr_numStars.size() != MAX_DEFINED_SERIALIZABLE_GAME_LEVELS ||
        data.sr_levelLocked.size() != MAX_DEFINED_SERIALIZABLE_GAME_LEVELS) {
        throw engine::Error("an array does not have {} entries", MAX_DEFINED_SERIALIZABLE_GAME_LEVELS);
    }
    return data;
}

}  // namespace tumbrix

#pragma once

#include <cstddef>

#include "engine/FrameTime.h"
#include "levelmap/TileConstants.h"

namespace tumbrix {

using engine::Millis;

/// The pool of animators behind one tile type, and how a level file stores it.
struct AnimatorFamily {
    TileType type;
    int poolSize;
    /// How many timings one animator takes.
    int groupSize;
    /// The files list the counts in another order than the timings. This is the family's place among them.
    int placeOfCount;
    /// The member names, after "serialized_TotalActive_" and "serialized_".
    const char* countName;
    const char* timingsName;
};

inline constexpr std::size_t ANIMATOR_FAMILY_COUNT = 20;

// clang-format off
inline constexpr std::array<AnimatorFamily, ANIMATOR_FAMILY_COUNT> ANIMATOR_FAMILIES{{
    {TILE_BUBBLES,         1, 1,  4, "Bubbles",        "BubbleRawStepTimes"},
    {TILE_COLLAPSER,      20, 1, 19, "Collapser",      "CollapserRawStepTimes"},
    {TILE_ELECTRIC_ARC_H,  4, 3,  5, "ElectricArc_H",  "ElectricArcH_Raw_OFF_ON_OFFSET_Millis"},
    {TILE_ELECTRIC_ARC_V, 10, 3,  6, "ElectricArc_V",  "ElectricArcV_Raw_OFF_ON_OFFSET_Millis"},
    {TILE_ELECTRODE_DN,   10, 5,  7, "ElectrodeDn",    "ElectrodeDn_Raw_Green_Orange_Red_ON_offset_Millis"},
    {TILE_ELECTRODE_UP,   10, 5,  8, "ElectrodeUp",    "ElectrodeUp_Raw_Green_Orange_Red_ON_offset_Millis"},
    {TILE_ELECTRODE_LF,    4, 5,  9, "ElectrodeLf",    "ElectrodeLf_Raw_Green_Orange_Red_ON_offset_Millis"},
    {TILE_ELECTRODE_RT,    4, 5, 10, "ElectrodeRt",    "ElectrodeRt_Raw_Green_Orange_Red_ON_offset_Millis"},
    {TILE_SPIKE_DN,        1, 5, 11, "SpikeDn",        "SpikeDn_Raw_Off_Appear_On_Disappear_offset_Millis"},
    {TILE_SPIKE_UP,        1, 5, 13, "SpikeUp",        "SpikeUp_Raw_Off_Appear_On_Disappear_offset_Millis"},
    {TILE_SPIKE_LF,        1, 5, 12, "SpikeLf",        "SpikeLf_Raw_Off_Appear_On_Disappear_offset_Millis"},
    {TILE_SPIKE_RT,        1, 5, 14, "SpikeRt",        "SpikeRt_Raw_Off_Appear_On_Disappear_offset_Milli"},
    {TILE_SPRING_DN,       4, 4, 15, "SpringDn",       "SpringDn_Compressed_Extending_Extended_Compressed_Millis"},
    {TILE_SPRING_UP,      14, 4, 17, "SpringUp",       "SpringUp_Compressed_Extending_Extended_Compressed_Millis"},
    {TILE_SPRING_LF,       4, 4, 16, "SpringLf",       "SpringLf_Compressed_Extending_Extended_Compressed_Millis"},
    {TILE_SPRING_RT,       4, 4, 18, "SpringRt",       "SpringRt_Compressed_Extending_Extended_Compressed_Millis"},
    {TILE_WATER_1_COL,     1, 1,  0, "Waterfall_1Col", "Water_1Col_RawStepTimes"},
    {TILE_WATER_3_COL_LF,  1, 1,  1, "Waterfall_lft",  "Water_3ColLf_RawStepTimes"},
    {TILE_WATER_3_COL_CT,  1, 1,  2, "Waterfall_mid",  "Water_3ColCt_RawStepTimes"},
    {TILE_WATER_3_COL_RT,  1, 1,  3, "Waterfall_rgt",  "Water_3ColRt_RawStepTimes"},
}};
// clang-format on

/// The type must be one that has animators.
constexpr std::size_t familyIndexOf(TileType pType) {
    return static_cast<std::size_t>(std::ranges::find(ANIMATOR_FAMILIES, pType, &AnimatorFamily::type) -
                                    ANIMATOR_FAMILIES.begin());
}

constexpr const AnimatorFamily& familyOf(TileType pType) { return ANIMATOR_FAMILIES[familyIndexOf(pType)]; }

}  // namespace tumbrix

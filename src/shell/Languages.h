#pragma once

#include <array>

namespace tumbrix {

/// The flags of the language dialog. The save file stores these numbers.
enum LANGUAGES : int {
    BRASIL,
    CHINA,
    FRANCE,
    GERMANY,
    ITALY,
    JAPAN,
    PORTUGAL,
    RUSSIA,
    SPAIN,
    UK,
    US,
    ARAB,
    ENDOFLIST
};

/// The name under which the string table holds each slot's texts.
inline constexpr std::array<const char*, ENDOFLIST + 1> LANGUAGE_CODES{
    "Portugese", "Chinese", "French",  "German",  "Italian", "Japanese", "Portugese",
    "Russian",   "Spanish", "English", "English", "Arabic",  "English"};

}  // namespace tumbrix

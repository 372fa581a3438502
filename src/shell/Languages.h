#pragma once

#include <array>

#include "engine/Typesetter.h"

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

/// Brazil and the UK share the texts of Portugal and the US, and the system's language picks only those two.
enum class Detection : bool { BY_SYSTEM, ONLY_BY_HAND };

/// What a slot stands for.
struct Language {
    /// The name under which the string table holds its texts.
    const char* name;
    /// How those texts are written. The system names the language by the first two letters of its code.
    engine::Writing writing;
    Detection detection = Detection::BY_SYSTEM;
};

/// The language dialog has every script, whatever the language.
inline constexpr const char* DIALOG_FONTS = "Noto Sans, Noto Sans Arabic, Noto Sans CJK SC";
/// A few letters of each script that the texts are written in.
inline constexpr const char* SCRIPT_SAMPLE = "Aa Яя 中文 かな العربية";

/// One row for each slot, and one for `ENDOFLIST`.
inline constexpr std::array<Language, ENDOFLIST + 1> SLOT_LANGUAGES{{
    {"Portugese", {"pt", DIALOG_FONTS}, Detection::ONLY_BY_HAND},
    {"Chinese", {"zh-cn", DIALOG_FONTS}},
    {"French", {"fr", DIALOG_FONTS}},
    {"German", {"de", DIALOG_FONTS}},
    {"Italian", {"it", DIALOG_FONTS}},
    {"Japanese", {"ja", "Noto Sans, Noto Sans Arabic, Noto Sans CJK JP"}},
    {"Portugese", {"pt", DIALOG_FONTS}},
    {"Russian", {"ru", DIALOG_FONTS}},
    {"Spanish", {"es", DIALOG_FONTS}},
    {"English", {"en", DIALOG_FONTS}, Detection::ONLY_BY_HAND},
    {"English", {"en", DIALOG_FONTS}},
    {"Arabic", {"ar", DIALOG_FONTS, true}},
    {"English", {"en", DIALOG_FONTS}, Detection::ONLY_BY_HAND},
}};

}  // namespace tumbrix

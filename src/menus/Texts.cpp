#include "menus/Texts.h"

#include <algorithm>

#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

/// The language dialog has every script, whatever the language.
constexpr const char* FONTS = "Noto Sans, Noto Sans Arabic, Noto Sans CJK SC";

struct WrittenLanguage {
    std::string_view name;
    engine::Writing writing;
};

constexpr WrittenLanguage WRITTEN_LANGUAGES[] = {
    {"English", {"en", FONTS}},
    {"French", {"fr", FONTS}},
    {"German", {"de", FONTS}},
    {"Spanish", {"es", FONTS}},
    {"Italian", {"it", FONTS}},
    {"Portugese", {"pt", FONTS}},
    {"Russian", {"ru", FONTS}},
    {"Chinese", {"zh-cn", FONTS}},
    {"Japanese", {"ja", "Noto Sans, Noto Sans Arabic, Noto Sans CJK JP"}},
    {"Arabic", {"ar", FONTS, true}},
};

}  // namespace

const std::string& localText(std::string_view pKey) {
    return hub().language().GetStringResources().getString(pKey);
}

const engine::Writing& localWriting() {
    const auto* found = std::ranges::find(WRITTEN_LANGUAGES, hub().language().GetCurrentLanguageName(),
                                          &WrittenLanguage::name);
    return (found == std::end(WRITTEN_LANGUAGES) ? WRITTEN_LANGUAGES[0] : *found).writing;
}

}  // namespace tumbrix

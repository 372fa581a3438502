#include "shell/Localisation.h"

#include <algorithm>

#include "engine/Log.h"

namespace tumbrix {
namespace {

namespace log = engine::log;

constexpr const char* STRING_TABLE = "Strings/lang";

struct SystemLanguage {
    std::string_view code;
    LANGUAGES slot;
    const char* logPrefix = "[PersistentClass]";
};

constexpr SystemLanguage SYSTEM_LANGUAGES[] = {
    {"fr", FRANCE, "[PersistentClass] "},
    {"de", GERMANY, "[PersistentClass] "},
    {"es", SPAIN},
    {"it", ITALY},
    {"pt", PORTUGAL},
    {"ru", RUSSIA},
    {"zh", CHINA},
    {"ja", JAPAN},
    {"ar", ARAB},
    {"en", US},
};

}  // namespace

Localisation::Localisation(engine::Scene& pScene, Progress& pProgress)
    : mSystem(pScene.system()),
      mProgress(pProgress),
      localeBasedStringResources(pScene.resources(), STRING_TABLE, currentLang) {}

void Localisation::ChangeLanguage(const std::string& pLanguage) {
    load(pLanguage);
    log::info("Language changed to {}", currentLang);
}

void Localisation::choose(int pLanguageNum) {
    const auto slot = static_cast<LANGUAGES>(std::clamp<int>(pLanguageNum, BRASIL, ARAB));
    if (slot == GetCurrentLanguageNumber()) return;
    ChangeLanguage(LANGUAGE_CODES[slot]);
    mProgress.storeLanguage(slot);
}

LANGUAGES Localisation::DetectLanguage() {
    LANGUAGES slot = US;
    const auto* known = std::ranges::find(SYSTEM_LANGUAGES, mSystem.language(), &SystemLanguage::code);
    if (known != std::end(SYSTEM_LANGUAGES)) {
        slot = known->slot;
        log::info("{}Language detected is {}", known->logPrefix, LANGUAGE_CODES[slot]);
    }
    load(LANGUAGE_CODES[slot]);
    return slot;
}

void Localisation::loadSavedLanguage() {
    log::info("Loaded Language is {}", GetCurrentLanguageIdentifier());
    load(GetCurrentLanguageIdentifier());
}

void Localisation::load(const std::string& pLanguage) {
    currentLang = pLanguage;
    localeBasedStringResources.setLanguage(STRING_TABLE, currentLang);
}

}  // namespace tumbrix

#pragma once

#include "engine/Scene.h"
#include "shell/Lang.h"
#include "shell/Progress.h"

namespace tumbrix {

/// The hub's choice of language, and the string table in it. It starts out in English.
class Localisation {
public:
    Localisation(engine::Scene& pScene, Progress& pProgress);

    const Lang& GetStringResources() const { return localeBasedStringResources; }
    /// The text under a key, in the language loaded.
    const std::string& getString(std::string_view pKey) const {
        return localeBasedStringResources.getString(pKey);
    }
    /// The language whose texts are loaded.
    const std::string& GetCurrentLanguageName() const { return currentLang; }
    /// The chosen `LANGUAGES` slot, and its language.
    int GetCurrentLanguageNumber() const { return mProgress.language(); }
    const Language& GetCurrentLanguage() const { return SLOT_LANGUAGES[GetCurrentLanguageNumber()]; }
    const char* GetCurrentLanguageIdentifier() const { return GetCurrentLanguage().name; }

    void ChangeLanguage(const std::string& pLanguage);
    /// Loads and saves a slot, unless it is the chosen one already. A number that is none is clamped.
    void choose(int pLanguageNum);

    /// Loads the system's language, and answers its slot.
    LANGUAGES DetectLanguage();
    void loadSavedLanguage();

private:
    void load(const std::string& pLanguage);

    const engine::System& mSystem;
    Progress& mProgress;
    std::string currentLang = SLOT_LANGUAGES[US].name;
    Lang localeBasedStringResources;
};

}  // namespace tumbrix

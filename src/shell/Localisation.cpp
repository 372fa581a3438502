/*
 * Keeps the loaded texts in step with the language slot stored in Progress. Choosing a slot loads
 * its texts and saves it, whereas detecting one loads the texts and leaves storing the slot to the
 * caller. ChangeLanguage swaps the texts without touching the slot, so the two can differ.
 */
#include "shell/Localisation.h"

#include <algorithm>

#include "engine/Log.h"

namespace tumbrix {
namespace {

namespace log = engine::log;

constexpr const char* STRING_TABLE = "Strings/lang";

}  // namespace

// The string table is loaded with currentLang, which must therefore stay declared ahead of it in
// the class.
Localisation::Localisation(engine::Scene& pScene, Progress& pProgress)
    : mSystem(pScene.system()),
      mProgress(pProgress),
      localeBasedStringResources(pScene.resources(), STRING_TABLE, currentLang) {
    // Any of them can be chosen, and a dialog can open in it at once.
    std::vector<engine::Writing> writings(SLOT_LANGUAGES.size());
    std::ranges::transform(SLOT_LANGUAGES, writings.begin(), &Language::writing);
    pScene.typesetter().expect(writings, SCRIPT_SAMPLE);
}

void Localisation::ChangeLanguage(const std::string& pLanguage) {
    load(pLanguage);
    log::info("Language changed to {}", currentLang);
}

void Localisation::choose(int pLanguageNum) {
    // The upper bound is ARAB, so ENDOFLIST cannot be chosen: 12 becomes 11, and -3 becomes 0.
    const auto slot = static_cast<LANGUAGES>(std::clamp<int>(pLanguageNum, BRASIL, ARAB));
    // Slots are compared, not names: going from UK to US loads English again, but the new slot
    // still has to be saved.
    if (slot == GetCurrentLanguageNumber()) return;
    ChangeLanguage(SLOT_LANGUAGES[slot].name);
    mProgress.storeLanguage(slot);
}

LANGUAGES Localisation::DetectLanguage() {
    const std::string code = mSystem.language();
    // The first match wins. For "pt" the search passes over BRASIL, which is only picked by hand,
    // and stops at PORTUGAL, slot 6; "zh-cn" is cut to "zh" before the comparison. Without a match
    // the slot stays US.
    const auto* known = std::ranges::find_if(SLOT_LANGUAGES, [&](const Language& pLanguage) {
        return pLanguage.detection == Detection::BY_SYSTEM &&
               pLanguage.writing.languageCode.substr(0, 2) == code;
    });
    LANGUAGES slot = US;
    if (known != SLOT_LANGUAGES.end()) {
        slot = static_cast<LANGUAGES>(known - SLOT_LANGUAGES.begin());
        // Only French and German have a blank after the prefix.
        log::info("[PersistentClass]{}Language detected is {}", slot == FRANCE || slot == GERMANY ? " " : "",
                  known->name);
    }
    load(SLOT_LANGUAGES[slot].name);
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

/*
 * Builds the five dialogs from tables: a panel width, the captions for the labels and the handlers
 * for the buttons. `ModalDialog` does the work for all of them, wiring the buttons in its
 * constructor and filling the labels in `onFirstFrame()`. A click goes straight to the hub's
 * dialog upkeep, which is looked up at that moment, and no dialog closes itself here. The tables
 * must outlive the dialogs, which keep references into them.
 */
#include "menus/ModalDialogs.h"

#include "menus/Texts.h"
#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

using Caption = ModalDialog::Caption;
using Handler = ModalDialog::Handler;

constexpr float CONSENT_WIDTH = 450;
// A caption takes up to three keys; the places left out are null.
constexpr Caption CONSENT_CAPTIONS[] = {
    {"topParaText", {"gdprtopparagraph1line1", "gdprtopparagraph1line2"}},
    {"midParaText", {"gdprmidparagraph1line1"}},
    {"btmParaText", {"gdprbtmparagraph1line1", "gdprbtmparagraph1line2", "gdprbtmparagraph1line3"}},
    {"allowText", {"gdpragreebuttontext"}},
    {"denyText", {"gdprdenybuttontext"}},
    {"linkText", {"gdprlinkbuttontext"}},
};
// The three flags stand for allow, deny and policy, and each button sets just one of them.
void UserHasClickedAllow(DialogUpkeep& pHub) { pHub.UserHasMadeGDPRChoice(true, false, false); }
void UserHasClickedDeny(DialogUpkeep& pHub) { pHub.UserHasMadeGDPRChoice(false, true, false); }
void UserHasClickedPolicyButton(DialogUpkeep& pHub) { pHub.UserHasMadeGDPRChoice(false, false, true); }
constexpr Handler CONSENT_HANDLERS[] = {
    {"GDPRClickAllowScript", UserHasClickedAllow},
    {"GDPRDenyScript", UserHasClickedDeny},
    {"GDPRClickPolicyScript", UserHasClickedPolicyButton},
};

// A handler is a plain function pointer and can capture nothing, so the language is a template
// argument and each flag gets a function of its own.
template <LANGUAGES LANGUAGE>
void choose(DialogUpkeep& pHub) {
    pHub.SetCurrentLanguageNumber(LANGUAGE);
}

constexpr float LANGUAGE_WIDTH = 350;
// The two English labels share a key, and so do the two Portuguese ones, but their flags still
// choose different languages.
constexpr Caption LANGUAGE_CAPTIONS[] = {
    {"topText", {"localedialogtoptext"}},   {"ukText", {"localeenglish"}},
    {"usText", {"localeenglish"}},          {"frenchText", {"localefrench"}},
    {"germanText", {"localegerman"}},       {"spanishText", {"localespanish"}},
    {"italianText", {"localeitalian"}},     {"portugeseText", {"localeportugese"}},
    {"brasilianText", {"localeportugese"}}, {"russianText", {"localerussian"}},
    {"chineseText", {"localechinese"}},     {"japaneseText", {"localejapanese"}},
    {"arabicText", {"localearabic"}},
};
// Buttons are found by name, so the order of the rows here need not follow that of the captions.
constexpr Handler LANGUAGE_HANDLERS[] = {
    {"FlagClickScript_UK", choose<UK>},       {"FlagClickScript_US", choose<US>},
    {"FlagClickScript_FR", choose<FRANCE>},   {"FlagClickScript_DE", choose<GERMANY>},
    {"FlagClickScript_ES", choose<SPAIN>},    {"FlagClickScript_IT", choose<ITALY>},
    {"FlagClickScript_PT", choose<PORTUGAL>}, {"FlagClickScript_BR", choose<BRASIL>},
    {"FlagClickScript_RU", choose<RUSSIA>},   {"FlagClickScript_ZH", choose<CHINA>},
    {"FlagClickScript_JP", choose<JAPAN>},    {"FlagClickScript_AR", choose<ARAB>},
};

constexpr float INSTRUCTIONS_WIDTH = 440;
constexpr Caption INSTRUCTIONS_CAPTIONS[] = {
    {"titleText", {"instructiontitle"}},   {"exitText", {"instructionexit"}},
    {"levselText", {"instructionlevsel"}}, {"privacyText", {"instructionprivacy"}},
    {"rateText", {"instructionrate"}},     {"localeText", {"instructionlocale"}},
    {"quitText", {"instructionquit"}},     {"inGameText", {"instructioningame"}},
};
void UserHasClickedExit(DialogUpkeep& pHub) { pHub.RequestInstructionsOFF(); }
constexpr Handler INSTRUCTIONS_HANDLERS[] = {
    {"InstructExitButtonScript", UserHasClickedExit},
};

constexpr float MESSAGE_WIDTH = 400;
// Has no row for `para1Text`, which `SetBodyText()` fills. A row for it would let `onFirstFrame()`
// write over a message set earlier.
constexpr Caption MESSAGE_CAPTIONS[] = {{"okText", {"simpledialogok"}}};
void UserHasClickedOk(DialogUpkeep& pHub) { pHub.UserHasClickedOnMessageDialog(); }
constexpr Handler MESSAGE_HANDLERS[] = {
    {"MessageBoxButtonScript", UserHasClickedOk},
};

constexpr float YES_NO_WIDTH = 220;
// The question is left out for the same reason: it comes from `SetQuestionText()`.
constexpr Caption YES_NO_CAPTIONS[] = {{"yesText", {"yesnoyes"}}, {"noText", {"yesnono"}}};
// The first flag means yes and the second no.
void UserHasClickedYes(DialogUpkeep& pHub) { pHub.UserHasMadeYesNoChoice(true, false); }
void UserHasClickedNo(DialogUpkeep& pHub) { pHub.UserHasMadeYesNoChoice(false, true); }
constexpr Handler YES_NO_HANDLERS[] = {
    {"YesNoYesPressScript", UserHasClickedYes},
    {"YesNoNoPressScript", UserHasClickedNo},
};

}  // namespace

ModalDialog::ModalDialog(const engine::Spawn& pSpawn, float pPanelWidth, std::span<const Caption> pCaptions,
                         std::span<const Handler> pHandlers)
    : DialogCanvas(pSpawn, pPanelWidth), mCaptions(pCaptions) {
    // The lambda refers to the table's row itself, not to a copy, and runs long after this
    // constructor has returned. Handlers passed from a local array would leave it dangling.
    for (const Handler& handler : pHandlers)
        widget(handler.button).onClick = [&handler] { handler.onClick(hub().dialogs()); };
}

void ModalDialog::onFirstFrame() {
    // The texts are joined with nothing between them, so any space or line break has to be part of
    // the texts themselves. The three keys of `btmParaText` make one string; `midParaText` has one
    // key, and its two null ones are skipped.
    for (const Caption& caption : mCaptions) {
        std::string text;
        for (const char* key : caption.keys) {
            if (key != nullptr) text += localText(key);
        }
        setText(caption.label, text);
    }
}

// This dialog and the four below add no behaviour to the base's frame or click handling; they only
// choose their tables.
GDPRContainerScript::GDPRContainerScript(const engine::Spawn& pSpawn)
    : ModalDialog(pSpawn, CONSENT_WIDTH, CONSENT_CAPTIONS, CONSENT_HANDLERS) {}

LocaleContainerScript::LocaleContainerScript(const engine::Spawn& pSpawn)
    : ModalDialog(pSpawn, LANGUAGE_WIDTH, LANGUAGE_CAPTIONS, LANGUAGE_HANDLERS) {}

InstructContainerScript::InstructContainerScript(const engine::Spawn& pSpawn)
    : ModalDialog(pSpawn, INSTRUCTIONS_WIDTH, INSTRUCTIONS_CAPTIONS, INSTRUCTIONS_HANDLERS) {}

MessageBoxContainerScript::MessageBoxContainerScript(const engine::Spawn& pSpawn)
    : ModalDialog(pSpawn, MESSAGE_WIDTH, MESSAGE_CAPTIONS, MESSAGE_HANDLERS) {}

YesNoContainerScript::YesNoContainerScript(const engine::Spawn& pSpawn)
    : ModalDialog(pSpawn, YES_NO_WIDTH, YES_NO_CAPTIONS, YES_NO_HANDLERS) {}

}  // namespace tumbrix

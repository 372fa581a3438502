#include "menus/ModalDialogs.h"

#include "menus/Texts.h"
#include "shell/PersistentScript.h"

namespace tumbrix {
namespace {

using Caption = ModalDialog::Caption;
using Handler = ModalDialog::Handler;

constexpr float CONSENT_WIDTH = 450;
constexpr Caption CONSENT_CAPTIONS[] = {
    {"topParaText", {"gdprtopparagraph1line1", "gdprtopparagraph1line2"}},
    {"midParaText", {"gdprmidparagraph1line1"}},
    {"btmParaText", {"gdprbtmparagraph1line1", "gdprbtmparagraph1line2", "gdprbtmparagraph1line3"}},
    {"allowText", {"gdpragreebuttontext"}},
    {"denyText", {"gdprdenybuttontext"}},
    {"linkText", {"gdprlinkbuttontext"}},
};
constexpr Handler CONSENT_HANDLERS[] = {
    {"GDPRClickAllowScript", [](DialogUpkeep& hub) { hub.UserHasMadeGDPRChoice(true, false, false); }},
    {"GDPRDenyScript", [](DialogUpkeep& hub) { hub.UserHasMadeGDPRChoice(false, true, false); }},
    {"GDPRClickPolicyScript", [](DialogUpkeep& hub) { hub.UserHasMadeGDPRChoice(false, false, true); }},
};

template <LANGUAGES LANGUAGE>
void choose(DialogUpkeep& pHub) {
    pHub.SetCurrentLanguageNumber(LANGUAGE);
}

constexpr float LANGUAGE_WIDTH = 350;
constexpr Caption LANGUAGE_CAPTIONS[] = {
    {"topText", {"localedialogtoptext"}},   {"ukText", {"localeenglish"}},
    {"usText", {"localeenglish"}},          {"frenchText", {"localefrench"}},
    {"germanText", {"localegerman"}},       {"spanishText", {"localespanish"}},
    {"italianText", {"localeitalian"}},     {"portugeseText", {"localeportugese"}},
    {"brasilianText", {"localeportugese"}}, {"russianText", {"localerussian"}},
    {"chineseText", {"localechinese"}},     {"japaneseText", {"localejapanese"}},
    {"arabicText", {"localearabic"}},
};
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
constexpr Handler INSTRUCTIONS_HANDLERS[] = {
    {"InstructExitButtonScript", [](DialogUpkeep& hub) { hub.RequestInstructionsOFF(); }},
};

constexpr float MESSAGE_WIDTH = 400;
constexpr Caption MESSAGE_CAPTIONS[] = {{"okText", {"simpledialogok"}}};
constexpr Handler MESSAGE_HANDLERS[] = {
    {"MessageBoxButtonScript", [](DialogUpkeep& hub) { hub.UserHasClickedOnMessageDialog(); }},
};

constexpr float YES_NO_WIDTH = 220;
constexpr Caption YES_NO_CAPTIONS[] = {{"yesText", {"yesnoyes"}}, {"noText", {"yesnono"}}};
constexpr Handler YES_NO_HANDLERS[] = {
    {"YesNoYesPressScript", [](DialogUpkeep& hub) { hub.UserHasMadeYesNoChoice(true, false); }},
    {"YesNoNoPressScript", [](DialogUpkeep& hub) { hub.UserHasMadeYesNoChoice(false, true); }},
};

}  // namespace

ModalDialog::ModalDialog(const engine::Spawn& pSpawn, float pPanelWidth, std::span<const Caption> pCaptions,
                         std::span<const Handler> pHandlers)
    : DialogCanvas(pSpawn, pPanelWidth), mCaptions(pCaptions) {
    for (const Handler& handler : pHandlers)
        widget(handler.button).onClick = [&handler] { handler.onClick(hub().dialogs()); };
}

void ModalDialog::onFirstFrame() {
    for (const Caption& caption : mCaptions) {
        std::string text;
        for (const char* key : caption.keys) {
            if (key != nullptr) text += localText(key);
        }
        setText(caption.label, text);
    }
    mActiveAndOnScreen = true;
}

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

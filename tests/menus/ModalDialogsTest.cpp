/*
 * Opens dialogs from the intro's options, answers them by the name of a button and checks what is
 * logged, saved and shown. One Playground lasts for a whole test, and each start() in it stands
 * for another launch of the game with what was saved before. Several tests use this to show that a
 * choice survives, or to count launches, so the number and order of the start() calls matter. A
 * test takes a new Driver from each launch and works with that one.
 */
#include <gmock/gmock.h>

#include "menus/Texts.h"
#include "support/Dialogs.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

using Option = OtherOptionItemScript;

class ModalDialogs : public testing::Test {
protected:
    // The shuffle varies the order in which the scene's calls run.
    Driver& start(std::uint64_t pShuffle = 1) { return mWorld.startOnIntro({.shuffle = pShuffle}); }

    // Fits buttons that close their dialog, since it expects none to be open afterwards.
    static void answer(Driver& pGame, Option::ITEM_TYPES pOption, const char* pButton) {
        pressOption(pGame, pOption);
        tapButton(pGame, pButton);
        EXPECT_FALSE(isDialogOpen(pGame)) << pButton;
    }

    Playground mWorld;
};

TEST_F(ModalDialogs, TheInstructionsKeepTouchesFromTheIntroUntilTheyAreClosed) {
    Driver& game = start();
    pressOption(game, Option::SHOW_INSTRUCTIONS);
    EXPECT_EQ(textOf(game, "titleText"), "How to play");
    // Pressed while the dialog covers the intro. The same press is repeated after closing, where
    // it does start the level, so it was the dialog that kept it away.
    pressOption(game, Option::PLAY_CURRENT_LEVEL);
    EXPECT_EQ(game.countLogged("PLAY Current level"), 0);

    tapButton(game, "InstructExitButtonScript");
    EXPECT_FALSE(isDialogOpen(game));
    EXPECT_EQ(game.countLogged("Instructions Dialog OFF"), 1);
    pressOption(game, Option::PLAY_CURRENT_LEVEL);
    EXPECT_EQ(game.countLogged("PLAY Current level"), 1);
}

TEST_F(ModalDialogs, ThePressThatOpensOneDoesNotAnswerItInAnyCallOrder) {
    // The button and the dialog it opens may see the same touch in either order, so eight orders
    // are tried.
    for (std::uint64_t shuffle = 1; shuffle <= 8; ++shuffle) {
        Driver& game = start(shuffle);
        pressOption(game, Option::LOCALE_BTN);  // A flag comes up under this finger.
        EXPECT_TRUE(hub().dialogs().IsLocaleDialogOpen());
    }
}

TEST_F(ModalDialogs, EachFlagChoosesALanguageThatSurvivesARestart) {
    // Titles alone do not tell the rows apart, as Spanish, Portuguese and Brazilian share "Idioma"
    // and both kinds of English share "Language". The slot number settles which one was chosen.
    const struct {
        const char* flag;
        LANGUAGES slot;
        const char* title;
    } cases[] = {
        {"UK", UK, "Language"},   {"FR", FRANCE, "Langue"}, {"DE", GERMANY, "Sprache"},
        {"ES", SPAIN, "Idioma"},  {"IT", ITALY, "Lingua"},  {"PT", PORTUGAL, "Idioma"},
        {"BR", BRASIL, "Idioma"}, {"RU", RUSSIA, "Язык"},   {"ZH", CHINA, "语言"},
        {"JP", JAPAN, "言語"},    {"AR", ARAB, "اللغة"},    {"US", US, "Language"},
    };
    for (const auto& [flag, slot, title] : cases) {
        SCOPED_TRACE(flag);
        const std::string button = std::string("FlagClickScript_") + flag;
        // This launch still runs in the language of the row before, so a row starts from what the
        // previous one saved.
        answer(start(), Option::LOCALE_BTN, button.c_str());
        EXPECT_EQ(localText("localedialogtoptext"), title);
        hub().progress().restartLaunchCount();  // Or the like-it message gets in the way.

        // A second launch, so that slot and title come from the save and not from the choice just
        // made.
        Driver& game = start();
        EXPECT_EQ(hub().language().GetCurrentLanguageNumber(), slot);
        pressOption(game, Option::LOCALE_BTN);
        EXPECT_EQ(textOf(game, "topText"), title);

        // Drops what this launch has logged so far. Choosing the language already in use must then
        // close the dialog without logging a change.
        game.clearLog();
        tapButton(game, button.c_str());
        EXPECT_FALSE(isDialogOpen(game));
        EXPECT_EQ(game.countLogged("Language selection changed"), 0);
    }
}

TEST_F(ModalDialogs, OnlyYesOpensTheStoreAndThatEndsTheLikeItMessages) {
    Driver& game = start();
    // "No" comes first, while the link has not been followed, so both the log and the progress can
    // show that it changes neither.
    answer(game, Option::RATE_GAME, "YesNoNoPressScript");
    EXPECT_EQ(game.countLogged("Opening"), 0);
    EXPECT_FALSE(hub().progress().userHasFollowedRateLink());

    pressOption(game, Option::RATE_GAME);
    EXPECT_EQ(textOf(game, "questionText"), localText("yesnorateapp"));
    tapButton(game, "YesNoYesPressScript");
    EXPECT_FALSE(isDialogOpen(game));
    EXPECT_EQ(game.countLogged("Opening https://store.example.org/store/apps/details?id=com.marvoth.tumbrix"),
              1);

    // The launch above was the first, so this goes past the tenth, on which the like-it message
    // would otherwise come.
    for (int launch = 2; launch <= 12; ++launch) EXPECT_FALSE(isDialogOpen(start())) << launch;
}

TEST_F(ModalDialogs, TheLikeItMessageComesOnTheTenthLaunchAndStartsTheCountAgain) {
    // Nine launches without a message, counted from a fresh world.
    for (int launch = 1; launch < 10; ++launch) EXPECT_FALSE(isDialogOpen(start())) << launch;

    Driver& game = start();
    EXPECT_EQ(textOf(game, "para1Text"), localText("likeitrateitline1") + "\n\n" +
                                             localText("likeitrateitline2") + "\n\n" +
                                             localText("likeitrateitline3"));
    tapButton(game, "MessageBoxButtonScript");
    EXPECT_FALSE(isDialogOpen(game));

    EXPECT_FALSE(isDialogOpen(start()));
    // The launch just made is number 1 of a new count, not number 11.
    EXPECT_EQ(hub().progress().numLaunches(), 1);
}

TEST_F(ModalDialogs, ConsentIsSavedWhenItChangesAndThePolicyLinkLeavesItAlone) {
    const struct {
        const char* button;
        bool agreed;
        int saves;
        int links;
        // The pitch of the button's sound, which is lower for the policy link than for the
        // answers.
        float pitch;
    } steps[] = {
        {"GDPRClickAllowScript", true, 1, 0, 1.2f},
        {"GDPRClickAllowScript", true, 0, 0, 1.2f},
        {"GDPRClickPolicyScript", true, 0, 1, 0.8f},
        {"GDPRDenyScript", false, 1, 0, 1.2f},
    };
    // Each row builds on the consent saved by the one before. Allowing for the first time saves
    // once, allowing again saves nothing, the policy link leaves the consent as it is, and denying
    // is a change and saves once more.
    for (const auto& [button, agreed, saves, links, pitch] : steps) {
        SCOPED_TRACE(button);
        Driver& game = start();
        answer(game, Option::PRIVAC, button);
        EXPECT_EQ(game.countLogged("User is OK with GDPR - saving data"), saves);
        EXPECT_EQ(game.countLogged("Opening https://www.example.org/tumbrix/privacy"), links);
        EXPECT_EQ(mWorld.audio.started.back(), (RecordingAudio::Start{"ButtonPress03", pitch}));

        // Launches again, so that the two answers are read from what was saved.
        start();
        EXPECT_EQ(hub().progress().HasUserAgreedWithPersonalisedAds(), agreed);
        EXPECT_EQ(hub().progress().HasUserDeniedPersonalisedAds(), !agreed);
    }
}

TEST_F(ModalDialogs, ALinkThatIsNoWebAddressIsLoggedAndNotOpened) {
    // Changed before the start, so that the game reads it. The privacy link keeps its path and
    // gets a file address in place of the web address.
    mWorld.edit("Templates/settings.json", "https://www.example.org", "file:///etc");
    Driver& game = start();
    answer(game, Option::PRIVAC, "GDPRClickPolicyScript");
    EXPECT_EQ(game.countLogged("Opening"), 0);
    EXPECT_EQ(game.countLogged("Error: Cannot open file:///etc"), 1);
}

}  // namespace
}  // namespace tumbrix

// The real game in a real window, playing in turn each of its levels that has a route, and drawing every
// frame as soon as the frame before it is shown. Only the display's size and the data folder are the headless
// driver's: the sound, the text and the pictures are the game's own.
//
//     windowed_play WIDTHxHEIGHT
//
// On the intro it asks for the like-it message as a launch does, and opens the instructions, the rate
// question, the consent and the language choice from the options row, answering each. Then it changes the
// language to each flag in turn, ending where it began, and opens the instructions and the flags again in
// each. Then it plays the levels.
//
// Reports the cost of a drawn frame in play and its draw calls; the longest frame from each level's request
// until its ball is in play; for each of the six dialogs, the longest frame from the press that asks for it
// (or the ball leaving play) until it has been open for a while, for the results at the end of
// every level, for the others the first time; the longest frame from pressing a flag until the new
// language's instructions and flags have been seen; the longest frame of all but the first; and at the end,
// the most memory that it has held.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/desktop/EventTranslator.h"
#include "engine/desktop/OpenAlAudio.h"
#include "engine/desktop/PangoTypesetter.h"
#include "engine/desktop/Renderer.h"
#include "levelplay/InGameMasterScript.h"
#include "menus/OtherOptionContainerScript.h"
#include "replay/Driver.h"
#include "replay/ScriptPlayer.h"
#include "shell/CameraPlacement.h"
#include "shell/PersistentScript.h"
#include "solve/RealGame.h"
#include "support/Dialogs.h"

namespace tumbrix {
namespace {

using Clock = std::chrono::steady_clock;

using Option = OtherOptionItemScript;

/// As long as a player looks at a dialog before answering it.
constexpr int FRAMES_ON_DIALOG = 30;
/// Until the intro takes touches.
constexpr int FRAMES_OF_INTRO = 70;

/// The flags in the order that they are pressed: every language, and back to the one that the system gives.
constexpr const char* FLAGS[] = {
    "FlagClickScript_FR", "FlagClickScript_DE", "FlagClickScript_ES", "FlagClickScript_IT",
    "FlagClickScript_PT", "FlagClickScript_BR", "FlagClickScript_RU", "FlagClickScript_ZH",
    "FlagClickScript_JP", "FlagClickScript_AR", "FlagClickScript_UK", "FlagClickScript_US",
};

double millisecondsSince(Clock::time_point pStart) {
    return std::chrono::duration<double, std::milli>(Clock::now() - pStart).count();
}

/// Of this program's memory: "VmRSS" what it holds now, "VmHWM" the most that it has held at once.
long kilobytes(std::string_view pField) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(pField)) return std::stol(line.substr(pField.size() + 1));
    }
    return 0;
}

double median(std::vector<double> pValues) {
    if (pValues.empty()) return 0;
    std::ranges::nth_element(pValues, pValues.begin() + pValues.size() / 2);
    return pValues[pValues.size() / 2];
}

/// Runs the game's frames one at a time and shows each, keeping what they cost.
class Player {
public:
    explicit Player(engine::PixelSize pSize)
        : mWindow({.title = "Tumbrix", .size = pSize}),
          mRenderer(mWindow, engine::Renderer::Sync::NONE),
          mGame({.resources = TEST_RESOURCES_DIR,
                 .size = pSize,
                 .adverts = false,
                 .audio = &mAudio,
                 .typesetter = &mTypesetter}),
          mEvents(mWindow, mUnheard) {}

    Driver& game() { return mGame; }

    /// Runs one frame by `pRunFrame`, then draws and presents it. Answers the whole frame's time in ms.
    template <typename RunFrame>
    double show(RunFrame pRunFrame) {
        const Clock::time_point start = Clock::now();
        mEvents.poll();
        pRunFrame();
        const Clock::time_point drawing = Clock::now();
        mGame.scene().draw(mList);
        const int calls = mRenderer.draw(mList);
        mRenderer.present();
        if (mGame.levelPlay().GetGameBall().isMode_INPLAY()) {
            mDrawsInPlay.push_back(millisecondsSince(drawing) * 1000);
            mCallsInPlay.push_back(calls);
        }
        const double frame = millisecondsSince(start);
        // The first waits for every picture that it shows, and is the time to the first picture.
        if (mGame.framesRun() > 1) mLongest = std::max(mLongest, frame);
        return frame;
    }
    /// The longest of `pFrames` frames.
    double showFrames(int pFrames = 1) {
        double longest = 0;
        for (int frame = 0; frame < pFrames; ++frame)
            longest = std::max(longest, show([this] { mGame.wait(1); }));
        return longest;
    }

    /// The longest frame until the condition holds.
    template <typename Condition>
    double showUntil(Condition pHolds) {
        double longest = 0;
        for (int frame = 0; !pHolds(); ++frame) {
            if (frame == Driver::PATIENCE_FRAMES) throw engine::Error("the game is stuck");
            longest = std::max(longest, showFrames());
        }
        return longest;
    }

    /// Of all frames but the first.
    double longest() const { return mLongest; }
    const std::vector<double>& drawsInPlay() const { return mDrawsInPlay; }
    const std::vector<double>& callsInPlay() const { return mCallsInPlay; }

private:
    engine::OpenAlAudio mAudio;
    engine::PangoTypesetter mTypesetter;
    engine::Window mWindow;
    engine::Renderer mRenderer;
    Driver mGame;
    /// The window's events are taken as the game's loop takes them, but only the route touches the game, so
    /// that nothing on the desktop changes the play: the focus leaving the window would lift every finger.
    engine::Input mUnheard;
    engine::EventTranslator mEvents;
    engine::DrawList mList;
    std::vector<double> mDrawsInPlay;
    std::vector<double> mCallsInPlay;
    double mLongest = 0;
};

/// A finger on the point for as long as a tap takes.
double tap(Player& pPlayer, engine::Vec2 pPoint) {
    pPlayer.game().touch(pPoint);
    const double longest = pPlayer.showFrames();
    pPlayer.game().release();
    return std::max(longest, pPlayer.showFrames());
}

engine::Vec2 buttonOf(Driver& pGame, const char* pButton) {
    engine::Canvas& dialog = frontDialog(pGame);
    return screen().toScreenUnits(dialog.areaOf(dialog.widget(pButton)).centre());
}

/// The longest frame until a dialog is open, and for as long as a player looks at it.
double showDialog(Player& pPlayer) {
    Driver& game = pPlayer.game();
    const double opening = pPlayer.showUntil([&] { return isDialogOpen(game); });
    return std::max(opening, pPlayer.showFrames(FRAMES_ON_DIALOG));
}

/// Presses a button of the intro's options row, and answers the longest frame until its dialog has been open
/// for a while.
double openFromIntro(Player& pPlayer, Option::ITEM_TYPES pOption) {
    Driver& game = pPlayer.game();
    const auto items = game.scene().findAll<Option>();
    const auto item = std::ranges::find(items, pOption, &Option::type);
    if (item == items.end()) throw engine::Error("the options row is not on screen");
    game.touch((*item)->sprite().position());
    const double longest = pPlayer.showFrames(5);
    game.release();
    return std::max(longest, showDialog(pPlayer));
}

/// Taps a button of the dialog in front. Answers the longest frame until the dialog has gone.
double answer(Player& pPlayer, const char* pButton) {
    Driver& game = pPlayer.game();
    const double longest = tap(pPlayer, buttonOf(game, pButton));
    return std::max(longest, pPlayer.showUntil([&] { return !isDialogOpen(game); }));
}

/// The longest frames in which a player waits for something.
struct Stalls {
    double load = 0;
    double language = 0;
    /// Of each dialog, by its name.
    std::vector<std::pair<const char*, double>> openings;

    double& opening(const char* pDialog) {
        const auto found = std::ranges::find(openings, pDialog, &std::pair<const char*, double>::first);
        return found == openings.end() ? openings.emplace_back(pDialog, 0).second : found->second;
    }
};

/// Opens each of the intro's dialogs once and answers it.
void openIntroDialogs(Player& pPlayer, Stalls& pStalls) {
    // As the hub's first frame does at the tenth launch, where it shares the frame of the first picture.
    const double request = pPlayer.show([&] {
        hub().dialogs().UserHasRequestedMessageDialogOnScreen(true);
        pPlayer.game().wait(1);
    });
    pStalls.opening("the like-it message") = std::max(request, showDialog(pPlayer));
    answer(pPlayer, "MessageBoxButtonScript");

    const struct {
        const char* dialog;
        Option::ITEM_TYPES option;
        const char* answer;
    } dialogs[] = {
        {"the instructions", Option::SHOW_INSTRUCTIONS, "InstructExitButtonScript"},
        {"the rate question", Option::RATE_GAME, "YesNoNoPressScript"},
        {"the consent", Option::PRIVAC, "GDPRDenyScript"},
    };
    for (const auto& [dialog, option, button] : dialogs) {
        pStalls.opening(dialog) = openFromIntro(pPlayer, option);
        answer(pPlayer, button);
    }
    pStalls.opening("the language choice") = openFromIntro(pPlayer, Option::LOCALE_BTN);
}

/// With the language choice open, changes to each language in turn and looks at its instructions, and at the
/// choice again before the next change.
double changeLanguages(Player& pPlayer) {
    double longest = 0;
    for (std::size_t flag = 0; flag < std::size(FLAGS); ++flag) {
        if (flag > 0) longest = std::max(longest, openFromIntro(pPlayer, Option::LOCALE_BTN));
        longest = std::max({longest, answer(pPlayer, FLAGS[flag]), pPlayer.showFrames(FRAMES_ON_DIALOG)});
        longest = std::max(longest, openFromIntro(pPlayer, Option::SHOW_INSTRUCTIONS));
        longest = std::max(longest, answer(pPlayer, "InstructExitButtonScript"));
    }
    return longest;
}

/// Requests the level from the intro, plays it by its route, and goes back to the intro from its results.
void playLevel(Player& pPlayer, int pLevel, const Script& pRoute, Stalls& pStalls) {
    Driver& game = pPlayer.game();
    const auto isInPlay = [&] { return game.levelPlay().GetGameBall().isMode_INPLAY(); };
    ScriptPlayer play(pRoute, game);
    // The route's frames until the condition holds or the route is over. Answers the longest.
    bool routeGoesOn = true;
    const auto playRouteUntil = [&](auto holds) {
        double longest = 0;
        while (routeGoesOn && !holds())
            longest = std::max(longest, pPlayer.show([&] { routeGoesOn = play.step(); }));
        return longest;
    };

    // As a button would, in a frame of its own.
    const double request = pPlayer.show([&] {
        hub().PrepareForNewGame(pLevel, true);
        game.wait(1);
    });
    pStalls.load = std::max({pStalls.load, request, playRouteUntil(isInPlay)});
    playRouteUntil([&] { return !isInPlay(); });
    // In this order: the route ends once its results are logged, and the dialog opens after that.
    const double rest = playRouteUntil([] { return false; });
    double& results = pStalls.opening("the results");
    results = std::max({results, rest, showDialog(pPlayer)});

    tap(pPlayer, buttonOf(game, "QuitToIntroButton"));
    pPlayer.showUntil([] { return hub().IsGameControllerOnIntro(); });
}

void playCampaign(engine::PixelSize pSize) {
    const std::filesystem::path routes = std::filesystem::path(ASSETS_DIR) / "levels";
    Player player(pSize);
    player.showUntil([] { return hub().IsGameControllerOnIntro(); });
    player.showFrames(FRAMES_OF_INTRO);

    Stalls stalls;
    openIntroDialogs(player, stalls);
    stalls.language = changeLanguages(player);
    std::printf("Opened the dialogs and changed the language, holding %ld kB\n", kilobytes("VmRSS"));
    for (int level = FIRST_LEVEL; level <= LAST_LEVEL; ++level) {
        if (!exists(solve::routeFile(routes, level))) continue;
        try {
            playLevel(player, level, solve::readRoute(routes, level), stalls);
        } catch (const engine::Error& failure) {
            throw engine::Error("level {}: {}", level, failure.what());
        }
        std::printf("Played level %d, holding %ld kB\n", level, kilobytes("VmRSS"));
        std::fflush(stdout);
    }

    const std::vector<double>& calls = player.callsInPlay();
    std::printf("Frames drawn in play: %zu\n", player.drawsInPlay().size());
    std::printf("Median draw in play: %.1f us\n", median(player.drawsInPlay()));
    std::printf("Median draw calls in play: %.0f\n", median(calls));
    std::printf("Most draw calls in play: %.0f\n", calls.empty() ? 0 : std::ranges::max(calls));
    double worstOpening = 0;
    for (const auto& [dialog, longest] : stalls.openings) {
        std::printf("Longest frame opening %s: %.1f ms\n", dialog, longest);
        worstOpening = std::max(worstOpening, longest);
    }
    // Their wording is fixed: checks outside the project read them.
    std::printf("Longest frame loading a level: %.1f ms\n", stalls.load);
    std::printf("Longest frame opening a dialog: %.1f ms\n", worstOpening);
    std::printf("Longest frame changing the language: %.1f ms\n", stalls.language);
    std::printf("Longest frame of all: %.1f ms\n", player.longest());
    std::printf("Peak memory: %ld kB\n", kilobytes("VmHWM"));
}

}  // namespace
}  // namespace tumbrix

int main(int argc, char** argv) try {
    engine::PixelSize size;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &size.width, &size.height) != 2) {
        std::fprintf(stderr, "usage: windowed_play WIDTHxHEIGHT\n");
        return EXIT_FAILURE;
    }
    tumbrix::playCampaign(size);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "Error: %s\n", failure.what());
    return EXIT_FAILURE;
}

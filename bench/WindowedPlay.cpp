// The real game in a real window, playing in turn each of its levels that has a route, and drawing every
// frame as soon as the frame before it is shown. Only the display's size and the data folder are the headless
// driver's: the sound, the text and the pictures are the game's own.
//
//     windowed_play WIDTHxHEIGHT
//
// Reports the cost of a drawn frame in play and its draw calls, and the longest frame from each level's
// request until its ball is in play, and from each ball leaving play until the results dialog is open.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "RoutePlay.h"
#include "engine/desktop/EventTranslator.h"
#include "engine/desktop/OpenAlAudio.h"
#include "engine/desktop/PangoTypesetter.h"
#include "engine/desktop/Renderer.h"
#include "levelplay/InGameMasterScript.h"
#include "shell/CameraPlacement.h"
#include "shell/PersistentScript.h"
#include "solve/RealGame.h"
#include "support/Dialogs.h"

namespace tumbrix {
namespace {

using Clock = std::chrono::steady_clock;

/// As long as the game's campaign gives a player to see a level's results before moving on.
constexpr int FRAMES_ON_RESULTS = 30;

double millisecondsSince(Clock::time_point pStart) {
    return std::chrono::duration<double, std::milli>(Clock::now() - pStart).count();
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
          mEvents(mWindow, mGame.scene().input()) {}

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
        return millisecondsSince(start);
    }
    double show() {
        return show([this] { mGame.wait(1); });
    }

    /// The longest frame until the condition holds.
    template <typename Condition>
    double showUntil(Condition pHolds) {
        double longest = 0;
        for (int frame = 0; !pHolds(); ++frame) {
            if (frame == Driver::PATIENCE_FRAMES) throw engine::Error("the game is stuck");
            longest = std::max(longest, show());
        }
        return longest;
    }

    const std::vector<double>& drawsInPlay() const { return mDrawsInPlay; }
    const std::vector<double>& callsInPlay() const { return mCallsInPlay; }

private:
    engine::OpenAlAudio mAudio;
    engine::PangoTypesetter mTypesetter;
    engine::Window mWindow;
    engine::Renderer mRenderer;
    Driver mGame;
    engine::EventTranslator mEvents;
    engine::DrawList mList;
    std::vector<double> mDrawsInPlay;
    std::vector<double> mCallsInPlay;
};

void playCampaign(engine::PixelSize pSize) {
    const std::filesystem::path routes = std::filesystem::path(ASSETS_DIR) / "levels";
    Player player(pSize);
    Driver& game = player.game();
    const auto isInPlay = [&] { return game.levelPlay().GetGameBall().isMode_INPLAY(); };
    const auto isOnIntro = [] { return hub().IsGameControllerOnIntro(); };

    player.showUntil(isOnIntro);
    for (int frame = 0; frame < 60; ++frame) player.show();

    double longestLoad = 0;
    double longestDialog = 0;
    std::printf("Levels:");
    for (int level = FIRST_LEVEL; level <= LAST_LEVEL; ++level) {
        if (!exists(solve::routeFile(routes, level))) continue;
        std::printf(" %d", level);
        std::fflush(stdout);
        const Script route = solve::readRoute(routes, level);
        RoutePlay play(game, route);

        // The route's frames until the condition holds or the route is over. Answers the longest.
        bool routeGoesOn = true;
        const auto playRouteUntil = [&](auto holds) {
            double longest = 0;
            while (routeGoesOn && !holds())
                longest = std::max(longest, player.show([&] { routeGoesOn = play.step(); }));
            return longest;
        };
        hub().PrepareForNewGame(level, true);
        longestLoad = std::max(longestLoad, playRouteUntil(isInPlay));
        playRouteUntil([&] { return !isInPlay(); });
        double dialog = playRouteUntil([] { return false; });
        dialog = std::max(dialog, player.showUntil([&] { return isDialogOpen(game); }));
        for (int frame = 0; frame < FRAMES_ON_RESULTS; ++frame) dialog = std::max(dialog, player.show());
        longestDialog = std::max(longestDialog, dialog);

        engine::Canvas& results = frontDialog(game);
        game.touch(screen().toScreenUnits(results.areaOf(results.widget("QuitToIntroButton")).centre()));
        player.show();
        game.release();
        player.showUntil(isOnIntro);
    }
    std::printf("\n");

    const std::vector<double>& calls = player.callsInPlay();
    std::printf("Frames drawn in play: %zu\n", player.drawsInPlay().size());
    std::printf("Median draw in play: %.1f us\n", median(player.drawsInPlay()));
    std::printf("Median draw calls in play: %.0f\n", median(calls));
    std::printf("Most draw calls in play: %.0f\n", calls.empty() ? 0 : std::ranges::max(calls));
    std::printf("Longest frame loading a level: %.1f ms\n", longestLoad);
    std::printf("Longest frame opening a dialog: %.1f ms\n", longestDialog);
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

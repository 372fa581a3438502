/*
 * Plays the built game in a window on a virtual desktop, with xdotool as its mouse and keyboard.
 * Progress is followed in two ways: by lines in the game's log, and by photographs of the window.
 * To check a level, the same map is also run in-process without a window and its picture compared
 * with the photograph. Because the game runs at its own pace, conditions on the screen are polled
 * until a deadline instead of being checked once.
 */
#include <iterator>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/desktop/Screenshot.h"
#include "support/Pixels.h"
#include "support/Playground.h"
#include "support/VirtualDesktop.h"

namespace tumbrix {
namespace {

using namespace std::chrono_literals;
using engine::Image;
using engine::PixelSize;
using engine::Vec2;
using support::Process;

constexpr PixelSize DESKTOP{1280, 800};
// Screen units count from the centre, with y upwards and 14 units to the window's height.
constexpr Vec2 PLAY_BUTTON{0, -2.25f};
constexpr Vec2 SLIDER_RIGHT{4, -5};

/// Deep ground, far above the water. The ball meets stars if it rolls to the right, and a wall to the left.
TestLevel steeringGround() {
    // Solid soil fills rows 240 to 249 below the grass at 250. The wall in column 1 and the stars
    // in column 8 stand in rows 251 to 258, and the ball enters between them in column 4.
    constexpr int FLOOR = 250;
    TestLevel map(27, 300);
    for (int row = FLOOR - 10; row < FLOOR; ++row) map.fillRow(row, tile::SOIL_SOLID);
    for (int row = FLOOR + 1; row < FLOOR + 9; ++row)
        map.put({1, row}, tile::SOIL_COLUMN_CTR).put({8, row}, tile::STAR_RED);
    return map.fillRow(FLOOR, tile::GRASS_FLAT_MID).entry({4, FLOOR + 1});
}

/// The share of the pixels in a part of the screen, given in fractions from its top left, that look alike.
double likeness(const Image& pA, const Image& pB, engine::Rect pPart) {
    // Pictures of different sizes cannot be matched pixel by pixel, so they count as wholly
    // unlike.
    if (pA.size != pB.size) return 0;
    const auto isInPart = [&](int x, int y) {
        const Vec2 place{engine::fraction(x, pA.size.width), engine::fraction(y, pA.size.height)};
        return place.x >= pPart.min.x && place.x < pPart.max.x && place.y >= pPart.min.y &&
               place.y < pPart.max.y;
    };
    const auto isAlike = [&](int x, int y) {
        return isInPart(x, y) && support::difference(support::rgbAt(pA, x, y), support::rgbAt(pB, x, y)) <= 6;
    };
    // Both shares are of the whole picture, so dividing gives the share within the part: 0.19
    // alike in a part of 0.2 is 0.95.
    return support::shareWhere(pA, isAlike) / support::shareWhere(pA, isInPart);
}

/// The real program in a real window, worked by mouse and keyboard.
class RealWindow : public testing::Test {
protected:
    RealWindow() {
        mDesktop.startWindowManager();
        mWorld.setLevel(1, steeringGround());
    }

    // Must run before the other helpers, which need the process and the window's number that are
    // set here.
    void start(Process::Command pOptions = {}) {
        pOptions.insert(pOptions.begin(), {"env", "ALSOFT_DRIVERS=null", GAME_PROGRAM, "--resources",
                                           mWorld.resources(), "--data-dir", mData.path()});
        mGame.emplace(pOptions).awaitLine("First picture shown");
        // The search waits for a visible window with exactly this title; the first number printed
        // is kept.
        std::istringstream(xdotool("search --sync --onlyvisible --name ^Tumbrix$")) >> mWindow;
        xdotool("windowactivate --sync " + mWindow);
    }

    // Splits at white space, so no single argument can contain a blank.
    static std::string xdotool(const std::string& pWords) {
        std::istringstream words("xdotool " + pWords);
        return support::outputOf({std::istream_iterator<std::string>(words), {}});
    }

    /// In screen units.
    void pointAt(Vec2 pPoint) {
        const Vec2 size = photograph().size.asVec2();
        // Pixels count downwards, hence the turned sign. In a window of 1000 by 560 a unit is 560
        // / 14 = 40 pixels, so the play button at (0, -2.25) lies at (500, 370).
        const Vec2 pixel = size / 2 + Vec2{pPoint.x, -pPoint.y} * (size.y / 14);
        xdotool(fmt::format("mousemove --window {} {:.0f} {:.0f}", mWindow, pixel.x, pixel.y));
    }

    Image photograph() const { return support::VirtualDesktop::photograph(mWindow); }

    template <typename Condition>
    testing::AssertionResult eventually(Condition pHolds) {
        const auto deadline = std::chrono::steady_clock::now() + Process::PATIENCE;
        // The condition is tried before the clock is read, so it is tested at least once. Between
        // tries the game's output is read, which keeps the counts of log lines current.
        while (!pHolds()) {
            if (std::chrono::steady_clock::now() > deadline)
                return testing::AssertionFailure() << mGame->output();
            mGame->listenFor(100ms);
        }
        return testing::AssertionSuccess();
    }

    // Also holds if no advert has been shown, as both counts are then 0.
    testing::AssertionResult advertEnds() {
        return eventually([&] {
            return mGame->timesSaid("Interstitial Being Shown") == mGame->timesSaid("Interstitial Closed");
        });
    }

    /// Whether this part of the window comes to look as the level's start does without a window.
    testing::AssertionResult showsLevel(PixelSize pSize, engine::Rect pPart) {
        Driver& model = mWorld.startOn(steeringGround(), {.size = pSize});
        model.wait(300);
        engine::DrawList list;
        model.scene().draw(list);
        const Image expected = engine::screenshotOf(list);
        // The expected picture is made once; the window is photographed anew on each try. The
        // margin of a hundredth allows for small differences in drawing.
        return eventually([&] { return likeness(photograph(), expected, pPart) > 0.99; });
    }

    // Members are destroyed from the last to the first, so the process object goes before its data
    // folder, its resources and the desktop.
    support::VirtualDesktop mDesktop{DESKTOP};
    Playground mWorld;
    engine::TemporaryFolder mData;
    std::optional<Process> mGame;
    std::string mWindow;
};

TEST_F(RealWindow, APlayFromTheIntroAndBack) {
    start();
    const Image first = photograph();
    // The window is 10 to 14, within a pixel: a height of 770 goes with a width of 550.
    EXPECT_NEAR(first.size.width, first.size.height * 10.0 / 14, 1);
    EXPECT_THAT(first.size.height,
                testing::AllOf(testing::Gt(DESKTOP.height - 100), testing::Lt(DESKTOP.height - 25)));
    // Compared with a blank picture of the same size: fewer than a tenth of the pixels may look
    // like it.
    ASSERT_TRUE(eventually([&] {
        return likeness(photograph(), Image::ofSize(first.size), {{0, 0}, {1, 1}}) < 0.1;
    })) << "the window is black";
    const Image early = photograph();
    ASSERT_TRUE(eventually([&] {
        return likeness(photograph(), early, {{0, 0}, {1, 1}}) < 0.9;
    })) << "nothing moves";

    // The intro takes no touches while it is coming in, and does not say when it is done.
    pointAt(PLAY_BUTTON);
    // Clicks again every half second until the log shows that one was taken.
    ASSERT_TRUE(eventually([&] {
        xdotool("click 1");
        mGame->listenFor(500ms);
        return mGame->timesSaid("PLAY Current level") > 0;
    }));
    mGame->awaitLine(InGameMasterScript::LEVEL_READY_LOG);
    ASSERT_TRUE(advertEnds());
    ASSERT_TRUE(showsLevel(first.size, {{0, 0.8f}, {1, 1}})) << "the ground and the slider";

    pointAt(SLIDER_RIGHT);
    // Held down until a star is logged; the right end of the slider makes the ball roll towards
    // column 8.
    xdotool("mousedown 1");
    mGame->awaitLine("Star Collected");
    xdotool("mouseup 1");
    EXPECT_EQ(mGame->timesSaid("Screen w,h"), 1) << "the window changed its size by itself";

    // At a height of 560 the upright picture is 560 * 10 / 14 = 400 wide, which leaves 300 of 1000
    // pixels on each side. These are the parts up to 0.3 and from 0.7 checked below.
    xdotool(fmt::format("windowmove {0} 20 40 windowsize {0} 1000 560", mWindow));
    mGame->awaitLine("Screen w,h = 1000 ,560");
    ASSERT_TRUE(showsLevel({1000, 560}, {{0, 0}, {0.3f, 1}})) << "the left mask";
    ASSERT_TRUE(showsLevel({1000, 560}, {{0.7f, 0}, {1, 1}})) << "the right mask";

    xdotool("key Escape");
    mGame->awaitLine("Intro Appearing");
    ASSERT_TRUE(advertEnds());
    // The first Escape led from the level to the intro; this one, pressed in the intro, ends the
    // game.
    xdotool("key Escape");
    EXPECT_EQ(mGame->finish(), 0);
    EXPECT_EQ(mGame->timesSaid("Error: "), 0) << mGame->output();
}

TEST_F(RealWindow, AGivenSizeHoldsAndTheCloseButtonQuits) {
    start({"--size", "600x400"});
    EXPECT_EQ(photograph().size, (PixelSize{600, 400}));
    // The button is at the right end of the title bar.
    xdotool(fmt::format("mousemove --window {} 590 0 mousemove_relative 0 -10 click 1", mWindow));
    EXPECT_EQ(mGame->finish(), 0);
}

TEST_F(RealWindow, FullScreenOnAWideScreenDropsToAnUprightWindow) {
    // The desktop is 1280 by 800, wider than high, so the game is expected to refuse full screen
    // and say so once.
    start({"--fullscreen"});
    EXPECT_EQ(mGame->timesSaid("Forcing drop down to windowed"), 1);
    const PixelSize size = photograph().size;
    EXPECT_NEAR(size.width, size.height * 10.0 / 14, 1);
    EXPECT_GT(size.height, DESKTOP.height - 100);
}

}  // namespace
}  // namespace tumbrix

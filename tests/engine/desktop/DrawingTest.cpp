/*
 * Draws lists of textured quads and compares the pixels. Each test runs twice: once through
 * screenshotOf, and once through a window and renderer on a virtual desktop, read back afterwards.
 * Tests paint small sheets, save them as PNG files, add quads to the list and call drawn. The
 * renderer may load sheets in the background, so a test that needs a later sheet redraws until it
 * appears. Positions in the list have y upwards, pixels in an image y downwards.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/TemporaryFolder.h"
#include "engine/desktop/Renderer.h"
#include "engine/desktop/Screenshot.h"
#include "support/Pixels.h"
#include "support/VirtualDesktop.h"

namespace engine {
namespace {

using support::difference;
using support::Rgb;
using support::rgbAt;
using support::shareWhere;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr PixelSize SCREEN{200, 200};
constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb RED{255, 0, 0};
constexpr Rgb GREEN{0, 255, 0};
constexpr Rgb BLUE{0, 0, 255};
constexpr Rgb WHITE{255, 255, 255};

enum class Target { SCREENSHOT, WINDOW };

/// The same expectations hold for the screenshot and for the real window.
class DrawingTest : public testing::TestWithParam<Target> {
protected:
    static constexpr int SIDE = 32;
    static constexpr Rect WHOLE{{0, 0}, {SIDE, SIDE}};

    // The order matters: the window needs the desktop, and the renderer the window. For a
    // screenshot none of them is made, and drawn goes by the missing renderer.
    DrawingTest() {
        mList.clear(SCREEN);
        if (GetParam() == Target::SCREENSHOT) return;
        mDesktop.emplace(PixelSize{640, 480});
        mRenderer.emplace(mWindow.emplace(Window::Options{.size = SCREEN}), Renderer::Sync::NONE);
    }

    /// `pColourAt(x, y)` answers a colour, or none for transparent black.
    template <typename Paint>
    Texture sheet(Paint pColourAt) {
        Image image = Image::ofSize({SIDE, SIDE});
        for (int i = 0; i < SIDE * SIDE; ++i) {
            // Takes a painter that gives a plain colour as well as one that may give none.
            const std::optional<Rgb> colour = pColourAt(i % SIDE, i / SIDE);
            if (!colour) continue;
            std::ranges::copy(*colour, image.at(i % SIDE, i / SIDE));
            image.at(i % SIDE, i / SIDE)[Image::ALPHA] = 255;
        }
        Texture texture;
        texture.size = image.size;
        // The id keeps the files of several sheets in one folder apart.
        texture.file = mFolder.path() / fmt::format("sheet{}.png", texture.id);
        image.savePng(texture.file);
        return texture;
    }
    Texture plainSheet(Rgb pColour) {
        return sheet([&](int, int) { return pColour; });
    }

    void fillScreen(const Texture& pTexture, Colour pTint = {}) {
        mList.add(pTexture, {cornersOf({100, 100}, {200, 200}, 0), WHOLE, pTint});
    }

    // The list is not cleared, so calling this again draws the same picture once more.
    Image drawn() {
        if (!mRenderer) return screenshotOf(mList);
        mRenderer->draw(mList);
        return mRenderer->readBack();
    }

    /// The window may take some pictures to load a sheet.
    void expectToBecome(Rgb pColour) {
        // Redraws until the colour is there or time runs out. A failed assertion leaves only this
        // helper; the test itself goes on.
        const auto deadline = std::chrono::steady_clock::now() + support::Process::PATIENCE / 4;
        while (difference(rgbAt(drawn(), 100, 100), pColour) > 2)
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    }

    TemporaryFolder mFolder;
    DrawList mList;
    // Destroyed in reverse, so the renderer goes before its window and the window before its
    // desktop.
    std::optional<support::VirtualDesktop> mDesktop;
    std::optional<Window> mWindow;
    std::optional<Renderer> mRenderer;
};

TEST_P(DrawingTest, PlacesFlipsAndTurns) {
    const Texture quarters = sheet([](int x, int y) {
        return y < SIDE / 2 ? (x < SIDE / 2 ? RED : GREEN) : (x < SIDE / 2 ? WHITE : BLUE);
    });
    // A negative size mirrors the picture along that axis. A turn by 90 degrees is anticlockwise:
    // the green quarter moves from the top right to the top left.
    const struct {
        Vec2 size;
        float degrees;
        std::array<Rgb, 4> clockwiseFromTopLeft;
    } cases[] = {
        {{80, 80}, 0, {RED, GREEN, BLUE, WHITE}},
        {{-80, 80}, 0, {GREEN, RED, WHITE, BLUE}},
        {{80, -80}, 0, {WHITE, BLUE, GREEN, RED}},
        {{80, 80}, 90, {GREEN, BLUE, WHITE, RED}},
    };
    for (const auto& [size, degrees, expected] : cases) {
        mList.clear(SCREEN);
        // The centre at y = 150 is 50 pixels from the top, so the square covers pixels 10 to 89
        // both ways.
        mList.add(quarters, {cornersOf({50, 150}, size, degrees), WHOLE, {}});
        const Image image = drawn();
        EXPECT_EQ((std::array{rgbAt(image, 10, 10), rgbAt(image, 89, 10), rgbAt(image, 89, 89),
                              rgbAt(image, 10, 89)}),
                  expected);
        // The square is 80 * 80 of 200 * 200 pixels, exactly 0.16: none is missing and none spills
        // over the edge.
        EXPECT_DOUBLE_EQ(shareWhere(image, [&](int x, int y) { return rgbAt(image, x, y) != BLACK; }), 0.16);
    }
}

TEST_P(DrawingTest, TintsAndBlendsBackToFront) {
    const Texture blue = plainSheet(BLUE);
    // This sheet has its pixels in memory and no file, the other way for a texture to be filled.
    Texture white;
    white.size = {SIDE, SIDE};
    white.pixels.assign(std::size_t{SIDE} * SIDE * Image::CHANNELS, 255);
    fillScreen(white);
    fillScreen(blue);
    fillScreen(white, {1, 0.5f, 0, 0.25f});
    // The blue hides the first white. A quarter of (255, 128, 0) over three quarters of blue gives
    // (64, 32, 191).
    EXPECT_LE(difference(rgbAt(drawn(), 100, 100), {64, 32, 191}), 2);
}

TEST_P(DrawingTest, TilesMeetWithNoCrackOverlapOrStrayColour) {
    // A white tile at an odd place, with its border of two pixels, among red neighbours.
    Texture tiles = sheet([](int x, int y) { return x >= 3 && x < 27 && y >= 4 && y < 28 ? WHITE : RED; });
    tiles.pixelsPerUnit = 20;
    // Sizes below and above the 20 pixels that a tile has in its sheet, whole and fractional, so
    // both shrinking and enlarging are covered.
    for (const float side : {4.0f, 7.3f, 13.0f, 21.7f, 50.0f}) {
        mList.clear(SCREEN);
        mList.setPixelsPerUnit(side);
        // Even at 4 pixels a tile, 60 of them reach across the 200 pixels of the screen.
        for (int i = 0; i < 60 * 60; ++i) {
            // Edges on the centres of pixels, give or take a rounding error.
            const float error = i % 7 < 3 ? 0.004f : -0.004f;
            const Vec2 centre =
                PixelSize{i % 60, i / 60}.asVec2() * side - Vec2{1, 1} * (side / 2 + 0.5f + error);
            // Half-transparent white on black gives 128. A crack would show as 0, two tiles
            // overlapping as 191, and red drawn in from a neighbour as unequal channels.
            mList.add(tiles, {cornersOf(centre, {side, side}, 0), {{5, 6}, {25, 26}}, {1, 1, 1, 0.5f}});
        }
        expectToBecome({128, 128, 128});
        const Image image = drawn();
        const auto isOff = [&](int x, int y) { return difference(rgbAt(image, x, y), {128, 128, 128}) > 2; };
        EXPECT_EQ(shareWhere(image, isOff), 0) << side;
    }
}

TEST_P(DrawingTest, ASheetDrawnSmallIsSmoothAndNotDarkened) {
    // Shrunk to about a third, white and transparent columns average to white at half strength,
    // which is 128 on black. Averaging in the black of the transparent pixels as a colour would
    // darken that to 64.
    Texture stripes = sheet([](int x, int) { return x % 2 == 0 ? std::optional(WHITE) : std::nullopt; });
    stripes.pixelsPerUnit = 3;
    for (int i = 0; i < 20; ++i)
        mList.add(stripes, {cornersOf({static_cast<float>(i) * 11, 100}, {11, 200}, 0), WHOLE, {}});
    const Image image = drawn();
    for (int x = 0; x < SCREEN.width; ++x)
        ASSERT_LE(difference(rgbAt(image, x, 100), {128, 128, 128}), 2) << x;
}

TEST_P(DrawingTest, ASheetThatIsMentionedLaterComesIn) {
    const Texture red = plainSheet(RED);
    const Texture green = plainSheet(GREEN);
    fillScreen(red);
    // The sheets of the first picture are waited for, so no retry is needed here.
    EXPECT_EQ(rgbAt(drawn(), 100, 100), RED) << "the first picture is whole";
    fillScreen(green);
    expectToBecome(GREEN);
}

TEST_P(DrawingTest, AnExpectedSheetIsInBeforeItIsFirstDrawn) {
    const Texture red = plainSheet(RED);
    const Texture green = plainSheet(GREEN);
    fillScreen(red);
    // Announces the sheet without drawing it, so that loading can begin.
    mList.expect(green);
    // Gives the loading at least 200 ms, with pictures drawn in between as in a running game.
    for (int picture = 0; picture < 20; ++picture) {
        drawn();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Nobody waits for so faint a picture: it is drawn only if it is in already.
    fillScreen(green, {1, 1, 1, 0.2f});
    // One fifth green over four fifths red is (204, 51, 0); pure red would mean that the sheet was
    // not in yet.
    EXPECT_LE(difference(rgbAt(drawn(), 100, 100), {204, 51, 0}), 2);
}

TEST_P(DrawingTest, AMalformedSheetIsAnErrorUnlessItIsOptional) {
    Texture card = plainSheet(RED);
    card.isOptional = true;
    // The file is fine but 32 pixels wide, not 33 as now declared, and that alone makes the sheet
    // malformed.
    card.size.width += 1;
    std::vector<std::string> warnings;
    const log::ScopedSink sink([&](log::Level, std::string_view line) { warnings.emplace_back(line); });
    fillScreen(card);
    // The sheet is drawn twice, yet the list of warnings below has one entry: after the first
    // failure it is left out in silence.
    drawn();
    EXPECT_EQ(rgbAt(drawn(), 100, 100), BLACK);
    EXPECT_TRUE(card.failed);
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr(card.file)));

    const Texture needed = plainSheet(RED);
    // Keeps the first 70 bytes, enough for the PNG signature and header of 33 bytes, so the fault
    // shows only in the image data.
    replaceFile(needed.file, readFile(needed.file).substr(0, 70));
    fillScreen(needed);
    // The error may come with a later picture, so the sheet is drawn repeatedly. A red sheet
    // cannot turn white, so the loop ends by the error or by the deadline.
    EXPECT_THAT([&] { expectToBecome(WHITE); }, ThrowsMessage<Error>(HasSubstr(needed.file)));
}

INSTANTIATE_TEST_SUITE_P(Both, DrawingTest, testing::Values(Target::SCREENSHOT, Target::WINDOW),
                         [](const auto& test) {
                             return test.param == Target::WINDOW ? "Window" : "Screenshot";
                         });

}  // namespace
}  // namespace engine

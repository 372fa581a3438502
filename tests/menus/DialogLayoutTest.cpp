/*
 * Requests dialogs through the hub, lets a few frames run and then measures what the canvas holds:
 * text areas, button sizes and the pixels of rendered texts. The language tests run once per
 * language, with Pango setting the texts so that glyphs and line widths are real. REQUESTS is
 * shared by the layout test and the picture test, and its entries act on one running world, so
 * they have to stay in order. The remaining tests look at overlay messages, language keys and the
 * fitting of the panel to a narrow screen.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/desktop/Image.h"
#include "engine/desktop/PangoTypesetter.h"
#include "support/Dialogs.h"
#include "support/Playground.h"

namespace tumbrix {
namespace {

using engine::Canvas;
using engine::PixelSize;
using engine::Rect;
using engine::Widget;

constexpr PixelSize SCREENS[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}, {500, 700}};
constexpr LANGUAGES TEN_LANGUAGES[] = {US,       FRANCE, GERMANY, SPAIN, ITALY,
                                       PORTUGAL, RUSSIA, CHINA,   JAPAN, ARAB};

// As shares of the screen's height: on a phone, some 12 and 44 points.
constexpr float SMALLEST_TEXT = 0.015f;
constexpr float SMALLEST_BUTTON = 0.055f;
/// The panel's frame, as a share of its width.
constexpr float FRAME = 0.045f;

// Strict comparisons: rectangles that merely share an edge do not overlap. A text ending at y = 10
// and a button starting at y = 10 pass as apart.
bool overlap(Rect pA, Rect pB) {
    return pA.min.x < pB.max.x && pB.min.x < pA.max.x && pA.min.y < pB.max.y && pB.min.y < pA.max.y;
}
// Two opposite corners are enough, because both rectangles stand parallel to the axes.
bool encloses(Rect pOuter, Rect pInner) { return pOuter.contains(pInner.min) && pOuter.contains(pInner.max); }
bool isLabel(const Widget& pWidget) { return pWidget.textStyle.size > 0; }

// A text that was cut off leaves ink in the outermost row or column of its texture, so a single
// pixel there with alpha above 0 counts. The texture must have pixels, since row 0 and column 0
// are read directly.
bool inkTouchesEdge(const engine::Texture& pTexture) {
    const engine::Image image{pTexture.size, pTexture.pixels};
    const auto [width, height] = image.size;
    const auto inkAt = [&](int x, int y) { return image.at(x, y)[engine::Image::ALPHA] > 0; };
    bool touches = false;
    for (int x = 0; x < width; ++x) touches |= inkAt(x, 0) || inkAt(x, height - 1);
    for (int y = 0; y < height; ++y) touches |= inkAt(0, y) || inkAt(width - 1, y);
    return touches;
}

// The first assertion leaves this helper alone, so expectWellLaidOut() still goes on to
// expectClear() for a label with no text. The size limit grows with the screen: at a height of
// 1920 it is 0.015 * 1920 = 28.8.
void expectReadable(const Canvas& pDialog, const Widget& pLabel, float pScreenHeight) {
    ASSERT_NE(pLabel.label.text(), "");
    EXPECT_THAT(pLabel.label.text(), testing::Not(testing::HasSubstr("Unknown String")));
    const engine::SetText& text = pDialog.textOf(pLabel);
    EXPECT_EQ(text.missingGlyphs, 0);
    EXPECT_GE(text.size, SMALLEST_TEXT * pScreenHeight);
    EXPECT_FALSE(inkTouchesEdge(text.texture));
}

/// A text lies on the panel's paper, or on a button there, and touches nothing else.
void expectClear(Canvas& pDialog, const Widget& pLabel) {
    const Rect text = pDialog.textAreaOf(pLabel);
    const Rect panel = pDialog.areaOf(pDialog.widget("panel"));
    // Both axes use the panel's width, which gives a border equally thick on all sides: a panel
    // 1000 wide loses 45 at each edge.
    const engine::Vec2 frame = engine::Vec2{1, 1} * (FRAME * panel.size().x);
    EXPECT_TRUE(encloses({panel.min + frame, panel.max - frame}, text));
    for (const Widget& other : pDialog.widgets()) {
        // The label is recognised by its address, so pLabel has to be an element of
        // pDialog.widgets() and not a copy. The panel is left out because the text is meant to lie
        // on it.
        if (&other == &pLabel || !other.active || other.name == "panel") continue;
        // A label's group is an index into the same widget list. The widget found there must hold
        // the whole text, where other widgets must stay clear of it.
        if (&other == &pDialog.widgets()[pLabel.group]) {
            EXPECT_TRUE(encloses(pDialog.areaOf(other), text));
        } else {
            // Another label counts by the area of its text and not by its box, so boxes may cross
            // as long as the written texts do not.
            EXPECT_FALSE(overlap(text, isLabel(other) ? pDialog.textAreaOf(other) : pDialog.areaOf(other)))
                << other.name;
        }
    }
}

// Inactive widgets are not skipped here, so they have to fit the screen too.
void expectWellLaidOut(Canvas& pDialog, engine::Vec2 pScreen) {
    for (const Widget& widget : pDialog.widgets()) {
        SCOPED_TRACE(widget.name + " " + widget.label.text());
        const Rect area = pDialog.areaOf(widget);
        EXPECT_TRUE(encloses({{}, pScreen}, area));
        // Reads as "if it can be clicked, its shorter side is large enough": at a height of 1920
        // that is 0.055 * 1920 = 105.6.
        EXPECT_TRUE(!widget.onClick || std::min(area.size().x, area.size().y) >= SMALLEST_BUTTON * pScreen.y);
        if (!isLabel(widget)) continue;
        expectReadable(pDialog, widget, pScreen.y);
        expectClear(pDialog, widget);
    }
}

void showResults(int pLevel, bool pGameOver) {
    hub().progress().SetSelectedLevelNumber(pLevel);
    hub().dialogs().UserHasRequestedPlayOver_DialogOnScreen(pGameOver, !pGameOver, true);
}

// The lambdas capture nothing, which lets them be plain function pointers in a constant table.
// What one entry changes in the progress is seen by the entries after it.
constexpr void (*REQUESTS[])() = {
    [] { hub().dialogs().RequestInstructionsON(); },
    [] { hub().dialogs().UserHasRequestedLocaleDialogOnScreen(); },
    [] { hub().dialogs().UserHasRequestedGDPRDialogOnScreen(); },
    [] { hub().dialogs().UserHasRequestedYesNoDialogOnScreen(true); },
    [] { hub().dialogs().UserHasRequestedMessageDialogOnScreen(true); },
    [] { showResults(1, true); },
    [] { showResults(1, false); },
    [] { showResults(1, true); },  // With the next level open by now.
    [] { showResults(LAST_LEVEL, false); },
};

class DialogLayout : public testing::TestWithParam<LANGUAGES> {
protected:
    // Belongs to the fixture because each Playground gets its address: the worlds are locals of
    // the tests and are gone before it is.
    engine::PangoTypesetter mTypesetter;
};

TEST_P(DialogLayout, EveryDialogIsWholeAndReadableOnEveryScreen) {
    for (const PixelSize size : SCREENS) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Playground world;
        Driver& game = world.start({.size = size, .typesetter = &mTypesetter});
        // Chosen before the first request, so that each dialog is opened in the language under
        // test.
        hub().language().choose(GetParam());
        for (const auto request : REQUESTS) {
            request();
            game.wait(2);
            expectWellLaidOut(frontDialog(game), size.asVec2());
            // Clears the canvas just measured, so that frontDialog() finds the one from the next
            // request.
            hub().dialogs().destroyAll();
        }
    }
}

// Each message is requested once and then taken through the four sizes, so this also covers a
// screen that is resized while the message is up.
TEST_P(DialogLayout, EveryOverlayMessageStaysOnEveryScreen) {
    Playground world;
    Driver& game = world.start({.typesetter = &mTypesetter});
    hub().language().choose(GetParam());
    engine::DrawList list;
    for (const int message :
         {UNLOCK_QUICK_REWARD_MESSAGE, UPGRADE_QUICK_REWARD_MESSAGE, TOUCH_SCREEN_TO_BEGIN}) {
        hub().overlay().requestOverlayMessage(message, 60);
        for (const PixelSize size : SCREENS) {
            game.resize(size);
            game.wait(1);
            game.scene().draw(list);
            // Relies on the message being drawn last: the batch before the last holds the slices
            // that must stay on the screen, and the last one carries the texture with the text.
            const auto batches = list.batches().last(2);
            for (const engine::Quad& slice : list.quadsOf(batches[0]))
                EXPECT_TRUE(encloses({{}, size.asVec2()}, {slice.corners[3], slice.corners[1]}));
            ASSERT_FALSE(batches[1].texture->pixels.empty());
            EXPECT_FALSE(inkTouchesEdge(*batches[1].texture));
        }
    }
}

TEST_P(DialogLayout, TheLanguageHasEveryKeyThatEnglishHas) {
    const auto keysOf = [](const char* language) {
        std::vector<std::string> keys;
        for (const auto& [key, text] :
             Lang::parse(engine::readFile(TEST_RESOURCES_DIR "/Strings/lang.xml"), language))
            keys.push_back(key);
        return keys;
    };
    EXPECT_EQ(keysOf(SLOT_LANGUAGES[GetParam()].name), keysOf("English"));
}

INSTANTIATE_TEST_SUITE_P(In, DialogLayout, testing::ValuesIn(TEN_LANGUAGES),
                         [](const auto& row) { return SLOT_LANGUAGES[row.param].name; });

TEST(DialogPictures, EverySheetThatADialogDrawsIsExpectedBeforeItIsAskedFor) {
    Playground world;
    Driver& game = world.startOnIntro();
    engine::DrawList list;
    const auto sheetsDrawn = [&] {
        game.scene().draw(list);
        std::set<const engine::Texture*> sheets;
        for (const auto& batch : list.batches()) {
            // Textures without a file were not loaded from a sheet, so there is nothing to expect
            // for them.
            if (!batch.texture->file.empty()) sheets.insert(batch.texture);
        }
        return sheets;
    };
    const std::set<const engine::Texture*> ofTheIntro = sheetsDrawn();
    // Copied after the first draw has filled the list and before any dialog is requested, because
    // sheetsDrawn() reuses the same list for later draws.
    const std::set<const engine::Texture*> expected(list.expected().begin(), list.expected().end());
    for (const auto request : REQUESTS) {
        request();
        game.wait(2);
        for (const engine::Texture* sheet : sheetsDrawn()) {
            EXPECT_TRUE(ofTheIntro.contains(sheet) || expected.contains(sheet)) << sheet->file;
        }
        hub().dialogs().destroyAll();
    }
}

TEST(DialogFitting, APanelShrinksOnlyToKeepAQuarterOfAUnitOnEachSide) {
    Playground world;
    Driver& game = world.startOnIntro();
    showResults(1, true);
    game.wait(1);
    Canvas& dialog = frontDialog(game);
    EXPECT_EQ(dialog.referenceResolution().y, 800);

    game.resize({600, 1400});
    game.wait(2);
    // The screen is 600 wide, so 550 leaves 25 on each side. The canvas is the one opened before
    // the resize, which shows that an open dialog is fitted again.
    EXPECT_NEAR(dialog.areaOf(dialog.widget("panel")).size().x, 550, 0.01);
}

}  // namespace
}  // namespace tumbrix

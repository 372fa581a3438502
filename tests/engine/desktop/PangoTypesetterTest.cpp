/*
 * Sets text with Pango and judges the resulting textures by size, ink and pixels, without stored
 * images to compare with. The fixture's set combines a text, its room and its writing with the
 * current mStyle, so a test changes mStyle first and then sets the text. Font size and text
 * colours come from that style, and a result reports the size really used, which may be smaller
 * than the one asked for.
 */
#include <gtest/gtest.h>

#include "engine/desktop/Image.h"
#include "engine/desktop/PangoTypesetter.h"

namespace engine {
namespace {

constexpr Writing ENGLISH{"en", "Noto Sans"};
constexpr Writing ARABIC{"ar", "Noto Sans Arabic", true};
constexpr float SIZE = 40;

class PangoTypesetterTest : public testing::Test {
protected:
    SetText set(const std::string& pText, Vec2 pRoom, Writing pWriting = ENGLISH) {
        return mTypesetter.set(pText, {pWriting, mStyle, pRoom});
    }

    PangoTypesetter mTypesetter;
    TextStyle mStyle{.size = SIZE, .colour = {1, 0, 0}, .headingColour = {0, 0, 1}};
};

/// The alpha of a rectangle, added up. It is given in shares of the text's size, from the top left.
int inkIn(const SetText& pText, Rect pPart) {
    const Image image{pText.texture.size, pText.texture.pixels};
    int ink = 0;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            // Testing the centre of a pixel keeps it off the border between two halves: at a width
            // of 100, pixel 49 lies at 0.495 and pixel 50 at 0.505.
            if (pPart.contains({(x + 0.5f) / image.size.width, (y + 0.5f) / image.size.height}))
                ink += image.at(x, y)[Image::ALPHA];
        }
    }
    return ink;
}

TEST_F(PangoTypesetterTest, WrapsBeforeItShrinksAndNeverBreaksAWord) {
    // At size 40 a line counts as 1.3 * 40 = 52 pixels high, so a room 50 high cannot hold even
    // one and the text has to shrink. "Datenschutz" has no place to wrap and shrinks too, while
    // the Chinese text may wrap between characters although it has no spaces.
    const struct {
        const char* text;
        Vec2 room;
        bool shrinks;
        int lines;
    } cases[] = {
        {"one two three", {400, 200}, false, 1},    {"one two three", {190, 200}, false, 2},
        {"one two three", {190, 50}, true, 1},      {"Datenschutz", {150, 400}, true, 1},
        {"一二三四五六七八", {190, 200}, false, 2},
    };
    for (const auto& [text, room, shrinks, lines] : cases) {
        SCOPED_TRACE(testing::Message() << text << " in " << room.x << " x " << room.y);
        const SetText result = set(text, room);
        EXPECT_EQ(result.size < SIZE, shrinks);
        // The cast rounds down, so at size 40 a height from 52 to 103 counts as one line and one
        // from 104 to 155 as two.
        EXPECT_EQ(static_cast<int>(result.texture.size.height / (1.3f * result.size)), lines);
        EXPECT_LE(result.texture.size.width, room.x);
        EXPECT_LE(result.texture.size.height, room.y);
    }
}

TEST_F(PangoTypesetterTest, ArabicIsJoinedAndStartsOnTheRight) {
    const auto width = [&](const char* text) { return set(text, {900, 90}, ARABIC).texture.size.width; };
    // U+200C forbids joining, so the second text shows the same five letters in their wider,
    // separate forms.
    EXPECT_LT(width("ببببب"), 0.7 * width("ب\u200Cب\u200Cب\u200Cب\u200Cب"));

    mStyle.centred = false;
    // The second line is much shorter than the first, so in the lower part of the texture ink on
    // the right and none on the left shows where the line starts.
    const SetText text = set("مغادرة المرحلة\nلا", {900, 200}, ARABIC);
    EXPECT_EQ(inkIn(text, {{0, 0.6f}, {0.5f, 1}}), 0);
    EXPECT_GT(inkIn(text, {{0.5f, 0.6f}, {1, 1}}), 0);
}

TEST_F(PangoTypesetterTest, TheLanguageChoosesTheFormOfASharedCharacter) {
    const auto pixels = [&](const char* language) {
        return set("直", {90, 90}, {language, "Noto Sans"}).texture.pixels;
    };
    // Both languages share one code point for this character but draw it differently, so equal
    // pixels would mean that the language had no effect.
    EXPECT_NE(pixels("ja"), pixels("zh-cn"));
}

TEST_F(PangoTypesetterTest, CountsTheCharactersThatNoFontHas) {
    EXPECT_EQ(set("Aя中あع", {900, 90}).missingGlyphs, 0);
    // U+10FFFD is a private-use character, for which no font is expected to have a glyph.
    EXPECT_EQ(set("A\U0010FFFD", {900, 90}).missingGlyphs, 1);
}

TEST_F(PangoTypesetterTest, FontsFoundBeforehandSetTheSameText) {
    PangoTypesetter expecting;
    // я and 中 are left out here but set below, so characters that were not announced must come out
    // the same as well.
    expecting.expect({ENGLISH, ARABIC}, "Aa ع");
    for (const bool bold : {false, true}) {
        mStyle.bold = bold;
        for (const Writing& writing : {ENGLISH, ARABIC}) {
            const TextFormat format{writing, mStyle, {900, 90}};
            EXPECT_EQ(expecting.set("Aя中あع", format).texture.pixels,
                      mTypesetter.set("Aя中あع", format).texture.pixels);
        }
    }
}

TEST_F(PangoTypesetterTest, AHeadingIsLargerAndInItsOwnColour) {
    const SetText plain = set("Title\n\nbody", {900, 400});
    mStyle.headingScale = 2;
    const SetText headed = set("Title\n\nbody", {900, 400});
    EXPECT_GT(headed.texture.size.width, 1.5 * plain.texture.size.width);

    const std::vector<std::uint8_t>& pixels = headed.texture.pixels;
    // The first and last pixels are blank, with an alpha of 0, yet hold the colour of the text
    // beside them: blue for the heading, red for the body. Smoothing at the edge of a letter then
    // mixes in no foreign colour.
    EXPECT_EQ(std::vector(pixels.begin(), pixels.begin() + 4), (std::vector<std::uint8_t>{0, 0, 255, 0}));
    EXPECT_EQ(std::vector(pixels.end() - 4, pixels.end()), (std::vector<std::uint8_t>{255, 0, 0, 0}));
}

}  // namespace
}  // namespace engine

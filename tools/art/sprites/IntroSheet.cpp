#include <fmt/format.h>

#include "art/Props.h"
#include "art/sprites/Lettering.h"
#include "art/sprites/SpriteSheets.h"

namespace art {
namespace {

constexpr Vec2 UNIT{1, 1};
constexpr PixelSize ITEM_PIXELS{224, 224};
constexpr PixelSize NUMBER_PIXELS{192, 192};
constexpr int LEVEL_COUNT = 15;
constexpr int STAR_COUNT = 3;
constexpr Colour LOCKED = rgb(0x8E93B4);

/// Lettering on a cream backing, which holds it apart from any sky.
void paintSticker(Painter& pPainter, const Solid& pLetters, const Finish& pFinish) {
    constexpr float BORDER = 0.6f;
    const float growth = pFinish.outline * (1 + BORDER);
    for (const float side : {-0.5f, 0.f, 0.5f}) {
        pPainter.stroke(pLetters.path.moved({0, pFinish.depth * side}), WHITE, pLetters.pen + 2 * growth);
    }
    paintRelief(pPainter, pLetters, pFinish);
}

void addTitle(Sheet& pSheet) {
    pSheet.add("titleWord", {644, 168}, {2.3f, 0.6f}, [](Painter& painter) {
        Finish finish = GOLD;
        finish.gleam = 0.014f;
        paintSticker(painter, lettering("Tumbrix", {2.2f, 0.44f}), finish);
    });

    // The letters stand 0.83 of a picture apart.
    constexpr struct {
        const char* name;
        const char* letter;
        Colour colour;
        float lean;
    } LETTERS[] = {{"titleB", "B", CORAL, -5},
                   {"titleA", "A", ORANGE, 3},
                   {"titleL1", "L", LEAF, -3},
                   {"titleL2", "L", BLUE, 4}};
    for (const auto& piece : LETTERS) {
        pSheet.add(piece.name, ITEM_PIXELS, UNIT, [&](Painter& painter) {
            Finish finish = candy(piece.colour);
            finish.depth = 0.06f;
            finish.outline = 0.037f;
            Solid letter = lettering(piece.letter, {0.68f, 0.76f});
            letter.path = letter.path.turned(piece.lean);
            letter.pen *= 1.15f;
            paintSticker(painter, letter, finish);
        });
    }

    pSheet.add("titleEmblem", ITEM_PIXELS, UNIT, [](Painter& painter) {
        painter.stroke(Path::star(12, 0.465f, 0.385f, 0.04f), WHITE, 0.085f);
        painter.fillOutlined(Path::star(12, 0.465f, 0.385f, 0.04f),
                             Brush::vertical(-0.4f, 0.4f, GOLD.top, ORANGE), 0.024f);
        painter.drawSvg("common/football.svg", {}, UNIT * 0.8f);
    });
}

/// The board behind the strip, from pLeft to pRight. Its grain is level at the picture's sides, where the
/// next frame carries it on.
void paintBoard(Painter& pPainter, float pLeft, float pRight) {
    constexpr Finish WOOD{.top = rgb(0xE3A862),
                          .bottom = EARTH,
                          .side = DEEP_EARTH,
                          .depth = 0.055f,
                          .outline = 0.026f,
                          .gleam = 0.012f};
    constexpr float ROUNDING = 0.2f;
    const Path board = Path::box({pLeft + ROUNDING, -0.1f}, {pRight - ROUNDING, 0.1f});
    paintRelief(pPainter, {board, 2 * ROUNDING, true}, WOOD);

    const Painter::Scope scope(pPainter);
    pPainter.clip(Path::box({pLeft, -0.32f}, {pRight, 0.27f}, ROUNDING));
    for (const auto& [y, bend] :
         {std::pair{-0.19f, 0.025f}, {-0.08f, -0.03f}, {0.05f, 0.035f}, {0.17f, -0.02f}}) {
        pPainter.stroke(
            Path::curve(
                {{-0.6f, y}, {-0.45f, y}, {-0.15f, y + bend}, {0.15f, y - bend}, {0.45f, y}, {0.6f, y}}),
            DEEP_EARTH.withAlpha(0.22f), 0.016f);
    }
}

void paintStars(Painter& pPainter, int pCollected) {
    constexpr struct {
        int index;
        Vec2 centre;
        float size;
        float lean;
    } BACK_TO_FRONT[] = {
        {0, {-0.27f, 0.29f}, 0.3f, 18}, {2, {0.27f, 0.29f}, 0.3f, -18}, {1, {0, 0.365f}, 0.3f, 0}};
    for (const auto& star : BACK_TO_FRONT) {
        const Painter::Scope scope(pPainter);
        pPainter.translate(star.centre);
        pPainter.rotate(star.lean);
        pPainter.scale(star.size);
        pPainter.stroke(starShape(), INK, 0.15f);
        if (star.index < pCollected) {
            paintStar(pPainter, SUN);
        } else {
            paintStarSocket(pPainter, rgb(0x7C6C96));
        }
    }
}

/// The face of the medal in a centre frame, a little smaller than a button so that stars can hang from it.
void paintMedal(Painter& pPainter, Colour pColour, const Finish& pRim) {
    const Painter::Scope scope(pPainter);
    pPainter.scale(0.92f);
    paintRoundButton(pPainter, pColour, pRim);
}

void addStrip(Sheet& pSheet) {
    const auto add = [&](const std::string& name, const Sheet::Paint& paint) {
        pSheet.add(name, ITEM_PIXELS, UNIT, paint);
    };
    add("frameLeft", [](Painter& painter) { paintBoard(painter, -0.44f, 1); });
    add("frameRight", [](Painter& painter) { paintBoard(painter, -1, 0.44f); });
    add("frameCentre", [](Painter& painter) {
        paintBoard(painter, -1, 1);
        paintMedal(painter, BLUE, GOLD);
    });
    for (const auto& [name, direction] : {std::pair{"previous", -1.f}, {"next", 1.f}}) {
        add(name, [facing = direction](Painter& painter) {
            Solid arrow = playSign();
            arrow.path = arrow.path.moved({-0.04f, -0.02f}).scaled({facing * 1.05f, 0.95f});
            paintRelief(painter, arrow, ENAMEL);
        });
    }

    // A locked level shows this twice, one just above the other, so it has to be opaque and hide the medal.
    add("lock", [](Painter& painter) {
        paintMedal(painter, LOCKED, candy(STEEL));
        painter.drawSvg("intro/padlock.svg", {0, -0.03f}, UNIT * 0.54f);
    });
    add("open", [](Painter& painter) { paintMedal(painter, LEAF, GOLD); });
    for (int stars = 0; stars <= STAR_COUNT; ++stars) {
        for (const char* stem : {"stars", "selectedStars"}) {
            add(fmt::format("{}{}", stem, stars), [stars](Painter& painter) { paintStars(painter, stars); });
        }
    }

    for (int level = 0; level <= LEVEL_COUNT; ++level) {
        pSheet.add(fmt::format("number{}", level), NUMBER_PIXELS, UNIT, [level](Painter& painter) {
            Finish finish = ENAMEL;
            finish.depth = 0.05f;
            finish.outline = 0.055f;
            painter.translate({0, -0.03f});
            paintRelief(painter, lettering(std::to_string(level), {0.87f, 0.76f}), finish);
        });
    }
}

void addOptions(Sheet& pSheet) {
    const struct {
        const char* name;
        Colour colour;
        Solid sign;
    } SIGNED[] = {{"quit", CORAL, crossSign()},
                  {"instructions", ORANGE, lettering("?", {0.48f, 0.48f})},
                  {"play", LEAF, playSign()}};
    for (const auto& button : SIGNED) {
        pSheet.add(button.name, ITEM_PIXELS, UNIT, [&](Painter& painter) {
            paintRoundButton(painter, button.colour);
            painter.translate({0, -0.02f});
            paintRelief(painter, button.sign, ENAMEL);
        });
    }

    constexpr struct {
        const char* name;
        Colour colour;
        const char* drawing;
    } DRAWN[] = {{"playLocked", LOCKED, "intro/padlock.svg"},
                 {"rate", PINK, "intro/heart.svg"},
                 {"privacy", VIOLET, "intro/shield.svg"},
                 {"language", TEAL, "intro/globe.svg"}};
    for (const auto& button : DRAWN) {
        pSheet.add(button.name, ITEM_PIXELS, UNIT,
                   [&](Painter& painter) { paintIconButton(painter, button.colour, button.drawing); });
    }
}

}  // namespace

void paintIntroSheet(Sheet& pSheet) {
    addTitle(pSheet);
    addStrip(pSheet);
    addOptions(pSheet);
}

}  // namespace art

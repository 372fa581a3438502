#include <fmt/format.h>

#include "art/Props.h"
#include "art/sprites/Lettering.h"
#include "art/sprites/SpriteSheets.h"
#include "shell/GameAreas.h"

namespace art {
namespace {

constexpr PixelSize ITEM_PIXELS{224, 224};
constexpr PixelSize NUMBER_PIXELS{160, 160};

/// Lettering on a cream backing, which holds it apart from any sky.
void paintSticker(Painter& pPainter, const Solid& pLetters, const Finish& pFinish) {
    constexpr float BORDER = 0.75f;
    const float growth = pFinish.outline * (1 + BORDER);
    for (const float side : {-0.5f, 0.f, 0.5f}) {
        pPainter.stroke(pLetters.path.moved({0, pFinish.depth * side}), WHITE, pLetters.pen + 2 * growth);
    }
    paintRelief(pPainter, pLetters, pFinish);
}

/// The game in one sign: a ball with spin on it.
void paintEmblem(Painter& pPainter) {
    Solid arrows = turningArrow(0.36f, 170, 285, 0.066f);
    arrows.path.add(arrows.path.turned(180));
    pPainter.fill(Path::circle({}, 0.35f), WHITE);
    pPainter.stroke(arrows.path, WHITE, 0.165f);
    pPainter.drawSvg("common/football.svg", {}, UNIT * 0.76f);
    paintRelief(pPainter, arrows, GOLD.sized(0.015f, 0.026f, 0));
}

/// A picture of the title's row: a letter, or the ball at its end.
constexpr PixelSize ROW_PIXELS{224, 291};
constexpr Vec2 ROW_SIZE{1, 1.3f};
/// How far a piece of the row stands below the point it turns about. Higher, the tops of the letters would
/// reach the coin as it rests low over B; lower, the foot of B would reach it as B turns over beneath the
/// coin resting high.
constexpr float ROW_DROP = 0.295f;

/// While it turns, the coin sweeps the circle of this radius about its centre. Where the title's poses put
/// it, that circle clears B, resting or turning over, by 0.04 of a unit.
constexpr float COIN_RADIUS = 0.3125f;

/// The game's name on a round sticker, in the gold of its lettering elsewhere.
void paintTitleCoin(Painter& pPainter) {
    // Drawn as a button is, in a 1 x 1 picture, with a cream edge round the rim like the letters'.
    pPainter.scale(2 * COIN_RADIUS);
    pPainter.fill(Path::circle({}, 0.49f), WHITE);
    {
        const Painter::Scope scope(pPainter);
        pPainter.scale(0.95f);
        paintRoundButton(pPainter, VIOLET, GOLD);
    }
    // Two lines fill a circle better than one; the capitals may stand on the rim.
    constexpr float LINE = 0.28f;
    Solid name = lettering("Tum", {0.8f, LINE});
    name.path = name.path.moved({-0.005f, -0.02f - LINE * 0.52f});
    const Solid second = lettering("brix", {0.8f, LINE});
    name.path.add(second.path.moved({0.01f, -0.02f + LINE * 0.52f}));
    paintRelief(pPainter, name, GOLD.sized(0.03f, 0.026f, 0.012f));
}

void addTitle(Sheet& pSheet) {
    pSheet.add("titleCoin", ITEM_PIXELS, UNIT * (2 * COIN_RADIUS), paintTitleCoin);

    // Short letters, so that the coin above them can be large; and narrow, so that one turning about a
    // point above its middle misses its neighbours. They stand 0.83 of a picture apart.
    constexpr struct {
        const char* name;
        const char* letter;
        Colour colour;
        float lean;
        float weight;
    } LETTERS[] = {{"titleB", "B", CORAL, -4, 1.06f},
                   {"titleA", "A", ORANGE, 3, 1.14f},
                   {"titleL1", "L", LEAF, -3, 1.25f},
                   {"titleL2", "L", BLUE, 3, 1.25f}};
    for (const auto& piece : LETTERS) {
        pSheet.add(piece.name, ROW_PIXELS, ROW_SIZE, [&](Painter& painter) {
            Solid letter = lettering(piece.letter, {0.76f, 0.38f});
            letter.path = letter.path.scaled({0.95f, 1}).turned(piece.lean).moved({0, ROW_DROP});
            letter.pen *= piece.weight;
            paintSticker(painter, letter, candy(piece.colour).sized(0.045f, 0.032f, 0.022f));
        });
    }

    // On the letters' line, and a little larger than they are.
    pSheet.add("titleEmblem", ROW_PIXELS, ROW_SIZE, [](Painter& painter) {
        painter.translate({0, ROW_DROP});
        painter.scale(0.7f);
        paintEmblem(painter);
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
        {0, {-0.275f, 0.285f}, 0.3f, 18}, {2, {0.275f, 0.285f}, 0.3f, -18}, {1, {0, 0.355f}, 0.305f, 0}};
    for (const auto& star : BACK_TO_FRONT) {
        const Painter::Scope scope(pPainter);
        pPainter.translate(star.centre);
        pPainter.rotate(star.lean);
        pPainter.scale(star.size);
        pPainter.stroke(starShape(), INK, 0.15f);
        if (star.index < pCollected) {
            paintStar(pPainter, SUN);
        } else {
            paintStarSocket(pPainter, rgb(0xA9A2C4));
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
            arrow.path = arrow.path.moved({-0.04f, -0.02f}).scaled({facing * 0.85f, 0.75f});
            paintRelief(painter, arrow, GOLD);
        });
    }

    // A locked level shows this twice, one just above the other, so it has to be opaque and hide the medal.
    add("lock", [](Painter& painter) {
        paintMedal(painter, LOCKED, candy(STEEL));
        painter.drawSvg("common/padlock.svg", {0, -0.03f}, UNIT * 0.54f);
    });
    add("open", [](Painter& painter) { paintMedal(painter, LEAF, GOLD); });
    for (int stars = 0; stars <= tumbrix::STARS_PER_LEVEL; ++stars) {
        for (const char* stem : {"stars", "selectedStars"}) {
            add(fmt::format("{}{}", stem, stars), [stars](Painter& painter) { paintStars(painter, stars); });
        }
    }

    // A number swells to three times its resting size, and turns as it does. So it is small and stands high:
    // at its largest it stays on the medal and above the stars.
    for (int level = 0; level <= tumbrix::LAST_LEVEL; ++level) {
        pSheet.add(fmt::format("number{}", level), NUMBER_PIXELS, UNIT, [level](Painter& painter) {
            Solid number = lettering(std::to_string(level), {0.88f, 0.77f});
            number.pen *= 0.9f;
            painter.translate({0, -0.09f});
            painter.scale(level < 10 ? 0.47f : 0.42f);
            paintRelief(painter, number, ENAMEL.sized(0.05f, 0.055f, 0));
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
    } DRAWN[] = {{"playLocked", LOCKED, "common/padlock.svg"},
                 {"rate", PINK, "intro/heart.svg"},
                 {"privacy", VIOLET, "intro/shield.svg"},
                 {"language", TEAL, "intro/globe.svg"}};
    for (const auto& button : DRAWN) {
        pSheet.add(button.name, ITEM_PIXELS, UNIT,
                   [&](Painter& painter) { paintIconButton(painter, button.colour, button.drawing); });
    }
}

}  // namespace

void paintTitleWord(Painter& pPainter) {
    Solid word = lettering("Tumbrix", {2.2f, 0.458f});
    word.path = word.path.moved({0, 0.007f});
    word.pen *= 0.9f;
    paintSticker(pPainter, word, GOLD.sized(0.032f, 0.024f, 0.012f));
}

void paintIntroSheet(Sheet& pSheet) {
    addTitle(pSheet);
    addStrip(pSheet);
    addOptions(pSheet);
}

}  // namespace art

/*
 * Adds the pictures of the dialogs to a sheet: stretchable frames, flags, letters and stars, round
 * buttons with their moving symbols, and the spin lesson. Each goes in as a name, a size in
 * pixels, a size in units and a callback that paints it round the middle. Some callbacks hold
 * references to loop variables, so they count on being run before the loop moves on.
 */
#include <fmt/format.h>

#include "art/Props.h"
#include "art/sprites/Lettering.h"
#include "art/sprites/SpinLesson.h"
#include "art/sprites/SpriteSheets.h"

namespace art {
namespace {

constexpr PixelSize BUTTON_PIXELS{192, 192};
constexpr int CYCLE_FRAMES = 5;

/// The picture's outline, pInset inside its edges.
Path inset(const Painter& pPainter, float pInset, float pCornerRadius) {
    const Vec2 corner = pPainter.size() / 2 - Vec2{pInset, pInset};
    return Path::box(-corner, corner, pCornerRadius);
}

// The nine-slice pictures are painted at 100 pixels to the unit. All that is not the same along an edge has
// to stay in the corners: 0.96 for the panel, 0.64 for the others.

void paintPanel(Painter& pPainter) {
    // Six faint copies, each 0.015 further in, add up to a soft shadow: 6 percent ink at the rim,
    // about 31 percent where all overlap. The 0.98 keeps the lowered shadow inside the picture, as
    // 1.92 * 0.98 + 0.035 is 1.917.
    for (int i = 0; i < 6; ++i)
        pPainter.fill(inset(pPainter, 0.015f * i, 0.8f).scaled({1, 0.98f}).moved({0, 0.035f}),
                      INK.withAlpha(0.06f));
    constexpr Finish FRAME{.top = rgb(0xFFC247),
                           .bottom = ORANGE,
                           .side = GOLD.side,
                           .depth = 0.08f,
                           .outline = 0.05f,
                           .gleam = 0.035f};
    pPainter.translate({0, -0.02f});
    paintRelief(pPainter, {inset(pPainter, 0.47f, 0.35f), 0.6f, true}, FRAME);
    pPainter.translate({0, -FRAME.depth / 2});
    // The frame's inset of 0.47 and radius of 0.35 change places here, so both corners curve round
    // a centre 0.82 in from the edges, apart from the small lift above.
    const Path paper = inset(pPainter, 0.35f, 0.47f);
    pPainter.fillOutlined(paper, mix(CREAM, EARTH, 0.28f), 0.025f, GOLD.side);
    pPainter.clip(paper);
    // The cream lies 0.06 lower within the clip, which leaves a strip of the darker paper along
    // the top, like a shadow cast by the frame.
    pPainter.fill(paper.moved({0, 0.06f}), CREAM);
}

/// Darker than the palette's colours, so that white text reads on it.
void paintTextButton(Painter& pPainter, Colour pColour) {
    const Finish finish{.top = lit(pColour, 0.14f),
                        .bottom = deepened(pColour, 0.25f),
                        .side = candy(pColour).side,
                        .depth = 0.12f,
                        .outline = 0.05f,
                        .gleam = 0.04f};
    // In a picture of 2.56 by 1.6 this is a half size of 0.82 by 0.28; the rest is room for the
    // pen, the depth and the outline.
    const Vec2 corner = pPainter.size() / 2 - Vec2{0.46f, 0.52f};
    paintRelief(pPainter, {Path::box(-corner, corner, 0.1f), 0.8f, true}, finish);
}

void addNineSlices(Sheet& pSheet) {
    pSheet.add("panel", {384, 384}, {3.84f, 3.84f}, paintPanel);
    constexpr std::pair<const char*, Colour> BUTTONS[] = {
        {"buttonGreen", rgb(0x45B03C)}, {"buttonBlue", rgb(0x338FEA)}, {"buttonCoral", CORAL}};
    for (const auto& button : BUTTONS) {
        pSheet.add(button.first, {256, 160}, {2.56f, 1.6f},
                   [&](Painter& painter) { paintTextButton(painter, button.second); });
    }
    pSheet.add("bubble", {192, 192}, {1.92f, 1.92f}, [](Painter& painter) {
        painter.fill(inset(painter, 0.02f, 0.58f), INK.withAlpha(0.78f));
        painter.stroke(inset(painter, 0.09f, 0.51f), CREAM.withAlpha(0.85f), 0.04f);
    });
}

void addFlags(Sheet& pSheet) {
    for (const char* code : {"UK", "US", "FR", "DE", "ES", "IT", "PT", "BR", "ZH", "RU", "JP", "AR"}) {
        pSheet.add(fmt::format("flag{}", code), {216, 144}, {1.5f, 1}, [code](Painter& painter) {
            const Path cloth = inset(painter, 0.03f, 0.13f);
            {
                // Ends the clip before the border is stroked, or the outer half of its 0.04 would
                // be cut away.
                const Painter::Scope scope(painter);
                painter.clip(cloth);
                // This is 1.455 by 0.97 against a cloth of 1.44 by 0.94, so no bare edge is left
                // inside the border.
                painter.drawSvg(fmt::format("dialogs/flag{}.svg", code), {}, painter.size() * 0.97f);
                // The change from white to ink falls between two clear stops, where it can't be
                // seen.
                painter.flood(Brush::linear({0, -0.5f}, {0, 0.5f},
                                            {{0, WHITE.withAlpha(0.22f)},
                                             {0.45f, WHITE.withAlpha(0)},
                                             {0.55f, INK.withAlpha(0)},
                                             {1, INK.withAlpha(0.16f)}}));
            }
            painter.stroke(cloth, INK, 0.04f);
        });
    }
}

void addResultPieces(Sheet& pSheet) {
    constexpr std::pair<const char*, Colour> LETTERS[] = {
        {"G", CORAL}, {"A", ORANGE}, {"M", SUN}, {"E", LEAF}, {"O", BLUE}, {"V", VIOLET}, {"R", PINK}};
    for (const auto& letter : LETTERS) {
        pSheet.add(fmt::format("letter{}", letter.first), {176, 176}, UNIT, [&](Painter& painter) {
            paintRelief(painter, lettering(letter.first, {0.8f, 0.8f}),
                        candy(letter.second).sized(0.05f, 0.036f, 0.022f));
        });
    }
    pSheet.add("starCollected", {256, 256}, UNIT, [](Painter& painter) { paintStar(painter, SUN); });
    pSheet.add("starMissed", {256, 256}, UNIT,
               [](Painter& painter) { paintStarSocket(painter, rgb(0xE2CFB4)); });
}

void addRoundButtons(Sheet& pSheet) {
    // Gives every round button the same size, so that one can stand in for another in a dialog's
    // layout.
    const auto add = [&](const std::string& name, const Sheet::Paint& paint) {
        pSheet.add(name, BUTTON_PIXELS, UNIT, paint);
    };
    constexpr Colour RINGS[] = {PINK, CORAL, ORANGE, SUN, LEAF};
    for (int i = 0; i < std::ssize(RINGS); ++i) {
        add(fmt::format("ring{}", i), [&](Painter& painter) { paintRoundButton(painter, RINGS[i]); });
    }
    add("ring5", [](Painter& painter) { paintIconButton(painter, LOCKED, "common/padlock.svg"); });
    for (int frame = 0; frame < CYCLE_FRAMES; ++frame) {
        add(fmt::format("next{}", frame), [frame](Painter& painter) {
            // Slides from -0.028 to 0.028 with frame 2 in the middle; another CYCLE_FRAMES would
            // put the swing off centre.
            painter.translate({0.014f * frame - 0.028f, -0.02f});
            paintRelief(
                painter,
                {Path::parse("M-17,-13 L-3,0 L-17,13 Z M6,-13 L20,0 L6,13 Z").scaled(0.01f), 0.085f, true},
                ENAMEL);
        });
        add(fmt::format("replay{}", frame), [frame](Painter& painter) {
            painter.translate({0, -0.02f});
            // Both angles drop by 14 a frame, so the arrow keeps its length and turns
            // anticlockwise, 56 degrees by the last frame.
            paintRelief(painter, turningArrow(0.195f, 175 - 14.f * frame, -80 - 14.f * frame, 0.08f), ENAMEL);
        });
    }
    add("home", [](Painter& painter) { paintIconButton(painter, BLUE, "common/home.svg"); });
    add("close", [](Painter& painter) {
        paintRoundButton(painter, CORAL);
        painter.translate({0, -0.02f});
        paintRelief(painter, crossSign(), ENAMEL);
    });
}

}  // namespace

void paintDialogsSheet(Sheet& pSheet) {
    addNineSlices(pSheet);
    addFlags(pSheet);
    addResultPieces(pSheet);
    addRoundButtons(pSheet);
    pSheet.add("spinLesson", {840, 280}, SPIN_LESSON_SIZE, paintSpinLesson);
}

}  // namespace art

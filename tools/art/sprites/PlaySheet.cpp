/*
 * Fills the sheet of a level, adding the balls and controls here and calling other functions for
 * the explosion, sparks and water. Each picture added here has a name, a size in pixels, a size in
 * map units and a function that paints it.
 */
#include <fmt/format.h>

#include "art/Props.h"
#include "art/sprites/Controls.h"
#include "art/sprites/Effects.h"
#include "art/sprites/Relief.h"
#include "art/sprites/SpriteSheets.h"
#include "art/sprites/Water.h"

namespace art {
namespace {

void addBalls(Sheet& pSheet) {
    for (const std::string_view name : BALL_NAMES) {
        // The halo keeps its full strength out to 0.85 * 0.5 = 0.425 and is gone at 0.5, where the
        // picture ends, so no edge shows.
        pSheet.add(std::string(name), {160, 160}, UNIT, [name](Painter& painter) {
            // The halo keeps the ink outline from sinking into a night sky.
            painter.flood(Brush::radial(
                {}, 0.5f,
                {{0.85f, WHITE.withAlpha(0.9f)}, {0.91f, WHITE.withAlpha(0.4f)}, {1, WHITE.withAlpha(0)}}));
            painter.drawSvg(fmt::format("common/{}.svg", name), {}, UNIT);
        });
    }
}

void addControls(Sheet& pSheet) {
    pSheet.add("quit", {168, 168}, UNIT, [](Painter& painter) {
        // The button alone nearly fills the picture; this leaves a margin of a little under 0.1.
        painter.scale(0.85f);
        paintIconButton(painter, CORAL, "common/home.svg");
    });
    pSheet.add("sliderHalf", {576, 288}, SLIDER_HALF_SIZE, paintSliderHalf);
    pSheet.add("locator", {176, 176}, UNIT, [](Painter& painter) { paintLocator(painter, false); });
    pSheet.add("locatorLit", {176, 176}, UNIT, [](Painter& painter) { paintLocator(painter, true); });
    pSheet.add("portal", {224, 224}, UNIT, paintPortal);
    pSheet.add("waiting", {248, 248}, UNIT, paintWaiting);
}

}  // namespace

void paintPlaySheet(Sheet& pSheet) {
    addBalls(pSheet);
    addExplosion(pSheet);
    addSparks(pSheet);
    addWater(pSheet);
    addControls(pSheet);
}

}  // namespace art

/*
 * Turns text into a single path for a round pen to follow. Each character is looked up in a table
 * of strokes, parsed and set beside the one before; the finished line is then centred and scaled
 * to the box. The pen's width is returned with the path, and colour and relief are left to the
 * caller.
 */
#include "art/sprites/Lettering.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace art {
namespace {

// A glyph is the line that the pen follows, from y = 0 at the top of a capital to the baseline.
constexpr float BASELINE = 100;
// In the units of the glyphs, like GAP. The pen reaches half its width beyond the line on every
// side.
constexpr float PEN = 31;
constexpr float GAP = 7;

struct Glyph {
    char character;
    /// Less than the shape's width where the next letter may tuck in.
    float advance;
    std::string_view path;
};

// A character can be used only if it has an entry here.
constexpr Glyph GLYPHS[] = {
    {'0', 62, "M31,0 C8,0 0,22 0,50 C0,78 8,100 31,100 C54,100 62,78 62,50 C62,22 54,0 31,0 Z"},
    {'1', 28, "M0,19 L28,0 L28,100"},
    {'2', 60, "M1,20 C6,-7 57,-8 57,27 C57,54 16,68 1,100 L60,100"},
    {'3', 60, "M3,11 C18,-6 56,-4 56,24 C56,40 42,48 27,48 C46,48 60,56 60,73 C60,104 15,107 0,87"},
    {'4', 66, "M12,0 L0,68 L66,68 M52,22 L52,100"},
    {'5', 60, "M54,0 L9,0 L5,46 C28,35 60,42 60,70 C60,104 16,107 0,88"},
    {'6', 62, "M50,2 C16,-6 0,26 0,62 C0,88 12,100 31,100 C50,100 62,88 62,71 C62,36 8,36 1,66"},
    {'7', 60, "M0,0 L60,0 Q32,44 22,100"},
    {'8', 62, "M31,47 C-6,47 -6,0 31,0 C68,0 68,47 31,47 C-11,47 -11,100 31,100 C73,100 73,47 31,47"},
    {'9', 62, "M12,98 C46,106 62,74 62,38 C62,12 50,0 31,0 C12,0 0,12 0,29 C0,64 54,64 61,34"},
    {'?', 56, "M0,19 C4,-8 56,-8 56,22 C56,43 28,41 28,58 M28,101 L28,102"},
    {'A', 80, "M0,100 Q14,44 34,3 Q40,-3 46,3 Q66,44 80,100 M9,78 L71,78"},
    {'B', 72, "M0,49 L0,0 L36,0 C76,0 76,49 36,49 L0,49 L0,100 L39,100 C84,100 84,49 36,49"},
    {'E', 60, "M60,0 L0,0 L0,100 L60,100 M0,49 L48,49"},
    {'G', 82, "M72,11 C44,-14 0,4 0,50 C0,84 20,100 44,100 C68,100 82,84 82,57 L52,57"},
    {'L', 62, "M0,0 L0,100 L62,100"},
    {'M', 92, "M0,100 L4,0 L46,64 L88,0 L92,100"},
    {'O', 86, "M43,0 C16,0 0,22 0,50 C0,78 16,100 43,100 C70,100 86,78 86,50 C86,22 70,0 43,0 Z"},
    {'R', 68, "M0,100 L0,0 L30,0 C76,0 76,56 30,56 L0,56 M36,57 L68,100"},
    {'T', 50, "M0,-2 L76,-6 M38,-4 L38,100"},
    {'V', 80, "M0,0 Q14,56 35,98 Q40,103 45,98 Q66,56 80,0"},
    {'b', 54, "M0,-4 L0,100 M0,68 C0,26 54,26 54,68 C54,111 0,111 0,68"},
    {'i', 0, "M0,40 L0,100 M0,-1 L0,-2"},
    {'m', 92, "M0,38 L0,100 M0,66 C0,29 46,29 46,62 L46,100 M46,62 C46,29 92,29 92,62 L92,100"},
    {'r', 35, "M0,38 L0,100 M0,72 C2,48 16,37 36,39"},
    {'u', 48, "M0,38 L0,74 C0,110 48,110 48,70 M48,38 L48,100"},
    {'x', 50, "M0,39 L50,100 M50,39 L0,100"},
};

const Glyph& glyphOf(char pCharacter) {
    const auto glyph = std::ranges::find(GLYPHS, pCharacter, &Glyph::character);
    if (glyph == std::end(GLYPHS)) throw std::runtime_error(std::string("There is no letter ") + pCharacter);
    return *glyph;
}

}  // namespace

Solid lettering(std::string_view pText, Vec2 pBox) {
    Path line;
    float next = 0;
    for (const char character : pText) {
        const Glyph& glyph = glyphOf(character);
        line.add(Path::parse(glyph.path).moved({next, 0}));
        // Advances are measured between pen lines, so the pen's own width has to be added. Even
        // the "i", with an advance of 0, takes up 38.
        next += glyph.advance + PEN + GAP;
    }
    // Drops the gap after the last letter but keeps the pen's width: "10" gives 28 + 62 + 2 * 38 -
    // 7 = 159.
    const float width = next - GAP;
    const float high = pBox.y / (BASELINE + PEN);
    // Letters are narrowed but never widened. In a box of 0.88 x 0.77, "10" has a high of 0.00588
    // and is squeezed to a wide of 0.00553.
    const float wide = std::min(high, pBox.x / width);
    // The ink starts half a pen left of x = 0, hence PEN in the shift. The pen follows the
    // narrower scale, so squeezed text also gets thinner strokes.
    return {line.moved({(PEN - width) / 2, -BASELINE / 2}).scaled({wide, high}), PEN * wide};
}

}  // namespace art

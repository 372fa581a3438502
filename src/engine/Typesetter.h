#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Picture.h"

namespace engine {

/// What there is to know of a language in order to set text in it. Its names are constants.
struct Writing {
    /// Such as "ja". Chinese and Japanese share characters, but draw some of them differently.
    std::string_view languageCode;
    /// Font families, best first, with commas between.
    std::string_view fonts;
    bool rightToLeft = false;

    friend bool operator==(const Writing&, const Writing&) = default;
};

struct TextStyle {
    /// The font's em.
    float size = 0;
    Colour colour;
    bool bold = false;
    /// Otherwise lines start at the side where reading starts.
    bool centred = true;
    /// Above 1, the first paragraph is a heading: bold, in its own colour, and up to this much larger.
    float headingScale = 1;
    Colour headingColour;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Lengths are in pixels.
struct TextFormat {
    Writing writing;
    TextStyle style;
    Vec2 room;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct SetText {
    /// To be drawn pixel for pixel. It has no pixels if there is nothing to see.
    Texture texture;
    /// The em that the text came out at.
    float size = 0;
    int missingGlyphs = 0;
};

class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// Wraps UTF-8 text between words, and shrinks it until it fits the room. A blank line starts a
    /// paragraph.
    virtual SetText set(const std::string& pText, const TextFormat& pFormat) = 0;

    /// Says that texts will come in these writings, in the scripts of the sample, so that the fonts that they
    /// need can be found before the first of them.
    virtual void expect(const std::vector<Writing>& /*pWritings*/, const std::string& /*pSample*/) {}
};

}  // namespace engine

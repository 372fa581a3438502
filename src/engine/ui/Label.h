#pragma once

#include <optional>
#include <string>

#include "engine/DrawList.h"
#include "engine/Typesetter.h"

namespace engine {

/// A text, and its pixels. They are only made when it is drawn, and again when something has changed.
class Label {
public:
    const std::string& text() const { return mText; }
    void setText(const std::string& pText);

    const SetText& typeset(Typesetter& pTypesetter, const TextFormat& pFormat) const;

private:
    std::string mText;
    mutable std::optional<TextFormat> mSetFormat;
    mutable SetText mSet;
};

/// Where a text goes in its room: on whole pixels, so that it stays sharp.
Rect placeText(const SetText& pText, const TextFormat& pFormat, Vec2 pCentreOfRoom);

void drawText(DrawList& pList, const SetText& pText, Rect pArea, Colour pTint = {});

}  // namespace engine

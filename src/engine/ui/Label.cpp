/*
 * Keeps a typeset text until its words or its format change, then places and draws it.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Drawing.h"

namespace engine {

void Label::setText(const std::string& pText) {
    if (pText == mText) return;
    mText = pText;
    // Without a format, the next `typeset` has to set the text anew.
    mSetFormat.reset();
}

const SetText& Label::typeset(Typesetter& pTypesetter, const TextFormat& pFormat) const {
    if (mSetFormat != pFormat) {
        mSet = pTypesetter.set(mText, pFormat);
        mSetFormat = pFormat;
    }
    // This is the one result kept; a call with another format overwrites it.
    return mSet;
}

Rect placeText(const SetText& pText, const TextFormat& pFormat, Vec2 pCentreOfRoom) {
    const Vec2 size = pText.texture.size.asVec2();
    Vec2 corner = pCentreOfRoom - size / 2;
    // Moves the text to the side where reading starts: 60 wide in a room of 100, it shifts by 20.
    if (!pFormat.style.centred)
        corner.x += (pFormat.room.x - size.x) * (pFormat.writing.rightToLeft ? 0.5f : -0.5f);
    corner = {std::round(corner.x), std::round(corner.y)};
    return {corner, corner + size};
}

void drawText(DrawList& pList, const SetText& pText, Rect pArea, Colour pTint) {
    const Texture& texture = pText.texture;
    if (!texture.pixels.empty())
        drawPicture(pList, {&texture, {{}, texture.size.asVec2()}, {}}, pArea, pTint);
}

}  // namespace engine

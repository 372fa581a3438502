/*
 * Measures and draws a text in a box that scales with the screen. Both go through the label with
 * the same format, so an unchanged text is typeset only once.
 */
#include "engine/ui/GuiBox.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

GuiBox::GuiBox(Scene& pScene, const DataNode& pStyle)
    : mScene(pScene),
      mWidget(Widget::read(pStyle, pScene.resources())),
      mReferenceResolution(pStyle["referenceResolution"].vec2()) {}

void GuiBox::setText(const std::string& pText, const Writing& pWriting) {
    mWidget.label.setText(pText);
    mWriting = pWriting;
}

Vec2 GuiBox::measure() const {
    return text().texture.size.asVec2() + mWidget.padding * (2 * pixelsPerUnit());
}

void GuiBox::draw(DrawList& pList, Rect pArea) const {
    mWidget.drawPicture(pList, pArea, pixelsPerUnit(), {});
    drawText(pList, text(), placeText(text(), format(), pArea.centre()));
}

float GuiBox::pixelsPerUnit() const {
    const Vec2 screen = mScene.display().size().asVec2();
    // The smaller ratio makes the whole reference area fit: a screen of 1000x900 for 500x300 gives
    // 2, not 3.
    return std::min(screen.x / mReferenceResolution.x, screen.y / mReferenceResolution.y);
}

const SetText& GuiBox::text() const { return mWidget.label.typeset(mScene.typesetter(), format()); }

}  // namespace engine

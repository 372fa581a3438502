#pragma once

#include "engine/Object.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A text in a box that is made to measure, for the GUI pass. The style is a widget's entry, whose size is
/// the most that the box measures, with a "referenceResolution" that is scaled to fit the screen.
class GuiBox {
public:
    GuiBox(Scene& pScene, const DataNode& pStyle);

    void setText(const std::string& pText, const Writing& pWriting);

    /// The text with the style's padding, in pixels.
    Vec2 measure() const;
    /// In pixels from the bottom left of the screen.
    void draw(DrawList& pList, Rect pArea) const;

private:
    float pixelsPerUnit() const;
    TextFormat format() const { return mWidget.textFormat(mWriting, pixelsPerUnit()); }
    const SetText& text() const;

    Scene& mScene;
    Widget mWidget;
    Vec2 mReferenceResolution;
    Writing mWriting;
};

}  // namespace engine

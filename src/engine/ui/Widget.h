#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Resources.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Label.h"

namespace engine {

/// A rectangle of a canvas. It can show a picture, hold a text, be a button, or all three. Lengths are in
/// the canvas's reference units, from the centre of the screen, y upward.
struct Widget {
    /// Reads an entry of a template. What the entry leaves out comes from its "style", if it names one of
    /// the template "Engine/Styles".
    static Widget read(const DataNode& pEntry, Resources& pResources);

    void showImage(int pIndex);
    /// `pScale` is the pixels to a reference unit.
    void drawPicture(DrawList& pList, Rect pArea, float pScale, Colour pTint) const;
    TextFormat textFormat(const Writing& pWriting, float pScale) const;

    std::string name;
    Vec2 position;
    Vec2 size;
    bool active = true;

    Pictures pictures;
    int image = 0;
    /// Of the picture alone, about its centre; the rotation is in degrees anticlockwise.
    float scale = 1;
    float rotation = 0;
    std::optional<Slicing> slicing;

    Label label;
    TextStyle textStyle;
    /// On each side of the text.
    Vec2 padding;

    /// Makes it a button.
    std::function<void()> onClick;
    /// The index of the outermost widget that it lies in, or its own. A button is pressed with all it holds.
    std::size_t group = 0;
};

/// "#RRGGBB" or "#RRGGBBAA".
Colour readColour(const DataNode& pColour);

}  // namespace engine

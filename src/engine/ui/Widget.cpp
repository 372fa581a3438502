/*
 * Reads widgets and colours from data, and prepares a widget's picture and text for drawing.
 * `Widget::read` looks up its keys through `Styled`, where the entry's own value goes before that
 * of its style, and an absent optional key leaves the default. The text's measures stay in the
 * widget's units until `textFormat` scales them.
 */
#include "engine/ui/Widget.h"

#include <charconv>

#include "engine/Error.h"
#include "engine/Maths.h"

namespace engine {
namespace {

/// An entry with its style behind it.
class Styled {
public:
    // Without a style the entry takes its place, so both lookups see the same data.
    Styled(const DataNode& pEntry, Resources& pResources)
        : mEntry(pEntry),
          mStyle(pEntry.has("style") ? pResources.templateAt("Engine/Styles").data[pEntry["style"].text()]
                                     : pEntry) {}

    bool has(const char* pKey) const { return mEntry.has(pKey) || mStyle.has(pKey); }
    DataNode operator[](const char* pKey) const {
        // A key that neither has is asked of the entry, not of the style.
        return !mEntry.has(pKey) && mStyle.has(pKey) ? mStyle[pKey] : mEntry[pKey];
    }

private:
    DataNode mEntry;
    DataNode mStyle;
};

TextStyle readTextStyle(const Styled& pEntry) {
    TextStyle style;
    style.size = pEntry["textSize"].number();
    style.colour = readColour(pEntry["colour"]);
    if (pEntry.has("bold")) style.bold = pEntry["bold"].flag();
    if (pEntry.has("centred")) style.centred = pEntry["centred"].flag();
    if (pEntry.has("headingScale")) {
        style.headingScale = pEntry["headingScale"].number();
        style.headingColour = readColour(pEntry["headingColour"]);
    }
    return style;
}

}  // namespace

Widget Widget::read(const DataNode& pEntry, Resources& pResources) {
    const Styled entry(pEntry, pResources);
    Widget widget;
    if (entry.has("name")) widget.name = entry["name"].text();
    if (entry.has("at")) widget.position = entry["at"].vec2();
    // Read without asking first, so unlike the others around it this key is not optional.
    widget.size = entry["size"].vec2();
    if (entry.has("pictures")) widget.pictures = pResources.pictures(entry["pictures"]);
    if (entry.has("cut")) widget.slicing = {entry["cut"].number(), entry["corner"].number()};
    if (entry.has("textSize")) widget.textStyle = readTextStyle(entry);
    if (entry.has("padding")) widget.padding = entry["padding"].vec2();
    return widget;
}

void Widget::showImage(int pIndex) {
    if (pIndex < 0 || pIndex >= std::ssize(pictures))
        throw Error("the widget {} has no picture {}", name, pIndex);
    // `drawPicture` uses this index as it is, so it has to lie within the list.
    image = pIndex;
}

void Widget::drawPicture(DrawList& pList, Rect pArea, float pScale, Colour pTint) const {
    if (pictures.empty() || pictures[image] == nullptr) return;
    // The area comes in pixels already and only takes the widget's own scale, about its centre;
    // `pScale` is for the corners, which are still in units.
    const Rect area = Rect::around(pArea.centre(), pArea.size() * scale);
    if (slicing) {
        drawSliced(pList, *pictures[image], area, {slicing->cut, slicing->corner * pScale}, pTint);
    } else {
        engine::drawPicture(pList, *pictures[image], area, pTint, rotation);
    }
}

TextFormat Widget::textFormat(const Writing& pWriting, float pScale) const {
    // Padding is taken off both sides: a size of 100x40 with a padding of 10x5 at scale 2 leaves a
    // room of 160x60.
    TextFormat format{pWriting, textStyle, (size - padding * 2) * pScale};
    format.style.size *= pScale;
    return format;
}

Colour readColour(const DataNode& pColour) {
    std::string text = pColour.text();
    // The size of the literal includes its closing zero, which here makes up for the "#". A colour
    // without alpha becomes opaque.
    if (text.size() == std::size("RRGGBB")) text += "FF";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The number must reach the end of the text, so a stray letter as in "#12345G" is refused.
    if (text.size() != std::size("RRGGBBAA") || text[0] != '#' ||
        std::from_chars(&text[1], end, rgba, 16).ptr != end)
        pColour.fail("expected #RRGGBB or #RRGGBBAA");
    // Red is in the highest byte: "#336699" is read as 0x336699FF, and its red is 0x33 of 0xFF, or
    // 0.2.
    const auto part = [&](int shift) { return fraction((rgba >> shift) & 0xFFU, 0xFFU); };
    return {part(24), part(16), part(8), part(0)};
}

}  // namespace engine

/*
 * Lays out a template's tree of widgets as one flat list, draws it, and turns presses into clicks.
 * `addWidgets` puts a parent ahead of its children and adds its position to theirs, so the list
 * runs from back to front and holds positions relative to the screen's centre. Drawing and hit
 * tests share `areaOf`, so a button is pressed where it is laid out. `onAfterFrame` keeps `mPress`
 * up to date, and `draw` reads it to shrink and darken the pressed button's whole group.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

#include "engine/Maths.h"
#include "engine/Scene.h"

namespace engine {
namespace {

constexpr float PRESSED_SCALE = 0.93f;
constexpr Colour PRESSED_TINT{0.85f, 0.85f, 0.85f};

const Pointer* find(const std::vector<Pointer>& pPointers, Pointer::Id pId) {
    const auto found = std::ranges::find(pPointers, pId, &Pointer::id);
    return found == pPointers.end() ? nullptr : &*found;
}

void addTexturesOfWidgets(const DataNode& pEntries, Resources& pResources,
                          std::vector<const Texture*>& pTextures) {
    for (const DataNode& entry : pEntries.items()) {
        for (const Picture* picture : Widget::read(entry, pResources).pictures) {
            // Several pictures can lie on one texture, and a widget's list may contain null.
            if (picture != nullptr && std::ranges::find(pTextures, picture->texture) == pTextures.end())
                pTextures.push_back(picture->texture);
        }
        if (entry.has("widgets")) addTexturesOfWidgets(entry["widgets"], pResources, pTextures);
    }
}

}  // namespace

Canvas::Canvas(const Spawn& pSpawn, const Writing& pWriting)
    : Object(pSpawn),
      mWriting(pWriting),
      mReferenceResolution(setting("referenceResolution").vec2()),
      mBackdrop(readColour(setting("backdrop"))) {
    addWidgets(setting("widgets"), std::nullopt);
    if (mWriting.rightToLeft && origin().data.has("mirrored") && setting("mirrored").flag()) {
        // Children already include their parent's position, so one change of sign each mirrors the
        // tree: a child at 10 in a parent at 100 lies at 110 and moves to -110.
        for (Widget& widget : mWidgets) widget.position.x = -widget.position.x;
    }
}

void Canvas::addTexturesOf(const Template& pTemplate, Resources& pResources,
                           std::vector<const Texture*>& pTextures) {
    addTexturesOfWidgets(pTemplate.data["widgets"], pResources, pTextures);
}

void Canvas::addWidgets(const DataNode& pEntries, std::optional<std::size_t> pParent) {
    for (const DataNode& entry : pEntries.items()) {
        const std::size_t index = mWidgets.size();
        Widget& added = mWidgets.emplace_back(Widget::read(entry, scene().resources()));
        // A group is the index of the outermost widget, handed down through all levels: for a root
        // at 0 with a child and a grandchild, all three have group 0, and the next root has 3.
        added.group = pParent ? mWidgets[*pParent].group : index;
        if (pParent) added.position += mWidgets[*pParent].position;
        // The call can grow `mWidgets` and so invalidate `added`, which is why children are given
        // an index and why this step comes last.
        if (entry.has("widgets")) addWidgets(entry["widgets"], index);
    }
}

Widget& Canvas::widget(std::string_view pName) {
    // If several widgets share a name, the first in the list is found.
    const auto found = std::ranges::find(mWidgets, pName, &Widget::name);
    if (found == mWidgets.end()) origin().data.fail("has no widget " + std::string(pName));
    return *found;
}

// Only the height counts: a screen 1600 high with a reference height of 800 gives 2, whatever its
// width.
float Canvas::pixelsPerUnit() const { return scene().display().size().asVec2().y / mReferenceResolution.y; }

Rect Canvas::areaOf(const Widget& pWidget) const {
    const Vec2 screenCentre = scene().display().size().asVec2() / 2;
    return Rect::around(screenCentre + pWidget.position * pixelsPerUnit(), pWidget.size * pixelsPerUnit());
}

const SetText& Canvas::textOf(const Widget& pWidget) const {
    return pWidget.label.typeset(scene().typesetter(), pWidget.textFormat(mWriting, pixelsPerUnit()));
}

Rect Canvas::textAreaOf(const Widget& pWidget) const {
    return placeText(textOf(pWidget), pWidget.textFormat(mWriting, pixelsPerUnit()),
                     areaOf(pWidget).centre());
}

// Presses

void Canvas::onAfterFrame() {
    // A press that begins in the first frame is the one that opened the canvas.
    if (!std::exchange(mIsListening, true)) return;
    const InputFrame& input = scene().input().frame();
    if (mPress) followPress(input);
    // Not an `else`: when a press has just ended, another can begin in the same frame.
    if (!mPress) beginPress(input);
}

void Canvas::beginPress(const InputFrame& pInput) {
    for (const Pointer& pointer : pInput.pointers) {
        if (!pointer.began || scene().findAll<Canvas>().back() != this) continue;
        for (std::size_t i = 0; i < mWidgets.size(); ++i) {
            // The loop goes on after a hit, so that among overlapping buttons the last one, which
            // is drawn in front, wins.
            if (isButtonAt(i, pointer.position)) mPress = {pointer.id, i};
        }
    }
}

// A held pointer only updates whether it is on the button, so it may slide off and back again. A
// lifted one clicks if it ends on the button. One that is in neither list has vanished, and its
// press is dropped without a click.
void Canvas::followPress(const InputFrame& pInput) {
    const Pointer* lifted = find(pInput.lifted, mPress->pointer);
    const Pointer* held = find(pInput.pointers, mPress->pointer);
    if (lifted == nullptr && held != nullptr) {
        mPress->isOnButton = isButtonAt(mPress->button, held->position);
        return;
    }
    // The press is cleared before `onClick` runs, so the handler finds the canvas without one.
    const std::size_t button = std::exchange(mPress, std::nullopt)->button;
    if (lifted != nullptr && isButtonAt(button, lifted->position)) mWidgets[button].onClick();
}

bool Canvas::isButtonAt(std::size_t pIndex, Vec2 pPixel) const {
    const Widget& widget = mWidgets[pIndex];
    return widget.active && widget.onClick && areaOf(widget).contains(pPixel);
}

// Drawing

void Canvas::onDraw(Pass pPass, DrawList& pList) const {
    if (pPass != Pass::CANVAS) return;
    fillScreen(pList, mBackdrop);
    for (const Widget& widget : mWidgets) {
        if (widget.active) draw(widget, pList);
    }
}

void Canvas::draw(const Widget& pWidget, DrawList& pList) const {
    const bool isPressed = mPress && mPress->isOnButton && mWidgets[mPress->button].group == pWidget.group;
    const Colour tint = isPressed ? PRESSED_TINT : Colour{};
    const float scale = isPressed ? PRESSED_SCALE : 1;
    // All widgets of a group shrink towards the centre of its outermost one and so keep their
    // arrangement. With the pivot at 100, an edge at 200 is drawn at 193.
    const auto scaled = [&, pivot = areaOf(mWidgets[pWidget.group]).centre()](Rect area) {
        return isPressed ? Rect{mix(pivot, area.min, scale), mix(pivot, area.max, scale)} : area;
    };
    // The scale is passed on as well, so that the corners of a sliced picture shrink with its
    // area.
    pWidget.drawPicture(pList, scaled(areaOf(pWidget)), pixelsPerUnit() * scale, tint);
    if (!pWidget.label.text().empty()) drawText(pList, textOf(pWidget), scaled(textAreaOf(pWidget)), tint);
}

}  // namespace engine

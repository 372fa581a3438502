#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Widgets over a dimmed screen, laid out by the object's template. Of several canvases, only the one in
/// front takes presses. The game behind sees them all the same.
class Canvas : public Object {
public:
    /// A template that is "mirrored" swaps left and right for a writing that runs from right to left.
    Canvas(const Spawn& pSpawn, const Writing& pWriting);

    /// Adds the textures that a canvas of the template draws from, each once, so that they can be had ready
    /// before one is made.
    static void addTexturesOf(const Template& pTemplate, Resources& pResources,
                              std::vector<const Texture*>& pTextures);

    /// The canvas is scaled so that the reference height fills the screen's.
    Vec2 referenceResolution() const { return mReferenceResolution; }
    void setReferenceResolution(Vec2 pResolution) { mReferenceResolution = pResolution; }

    /// Throws `Error` if the template has none of that name.
    Widget& widget(std::string_view pName);
    /// Back to front.
    std::span<const Widget> widgets() const { return mWidgets; }

    /// In pixels, like touches.
    Rect areaOf(const Widget& pWidget) const;
    const SetText& textOf(const Widget& pWidget) const;
    Rect textAreaOf(const Widget& pWidget) const;

private:
    struct Press {
        Pointer::Id pointer;
        std::size_t button;
        bool isOnButton = true;
    };

    void onAfterFrame() final;
    void onDraw(Pass pPass, DrawList& pList) const final;

    void addWidgets(const DataNode& pEntries, std::optional<std::size_t> pParent);
    void beginPress(const InputFrame& pInput);
    void followPress(const InputFrame& pInput);
    bool isButtonAt(std::size_t pIndex, Vec2 pPixel) const;
    void draw(const Widget& pWidget, DrawList& pList) const;
    float pixelsPerUnit() const;

    Writing mWriting;
    Vec2 mReferenceResolution;
    Colour mBackdrop;
    std::vector<Widget> mWidgets;
    std::optional<Press> mPress;
    bool mIsListening = false;
};

}  // namespace engine

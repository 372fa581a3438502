#pragma once

#include <optional>
#include <string>

#include "engine/Platform.h"
#include "engine/desktop/Sdl.h"

namespace engine {

/// Hidden until `show()`, so that it is first seen at the size that the game has asked for. SDL measures
/// windows in points, of which a HiDPI screen has fewer than pixels; nothing here shows them.
class Window final : public Display {
public:
    struct Options {
        std::string title{};
        /// In pixels. It holds over `requestWindowSize`.
        std::optional<PixelSize> size{};
        bool fullScreen = false;
    };

    /// Throws `Error`.
    explicit Window(const Options& pOptions);

    /// Throws `Error`.
    void setIcon(const std::filesystem::path& pPngFile);
    void show();
    /// Takes up the size that the desktop has given the window; until then `size()` stays as it was.
    void measure();

    /// Of the screen that the window is on; 0 if unknown.
    int refreshRate() const;
    /// From SDL's points, which count from the top left, to fractions of the window's sides.
    Vec2 fractionAt(int pX, int pY) const;
    SDL_Window* handle() const { return mWindow.get(); }

    PixelSize size() const override { return mSize; }
    PixelSize resolution() const override;
    int safeAreaTop() const override;
    bool isFullScreen() const override;
    void leaveFullScreen() override;
    void requestWindowSize(PixelSize pSize) override;
    void neverSleep() override;

private:
    int screenIndex() const;
    PixelSize toPixels(PixelSize pPoints) const;
    /// The largest window that fits on the desktop with its decorations, in pixels.
    PixelSize room() const;
    void resizeAndCentre(PixelSize pPixels);

    sdl::Video mVideo;
    sdl::Owned<SDL_Window> mWindow;
    bool mSizeIsFixed;
    PixelSize mSize;
    PixelSize mSizeInPoints;
};

}  // namespace engine

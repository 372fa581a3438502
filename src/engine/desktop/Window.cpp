/*
 * Opens a hidden SDL window and converts between SDL's points and the pixels in which callers give
 * and get sizes. `measure()` stores the window's size in both units, and the ratio of the two
 * heights is the factor for every conversion, so it must have run before the first one. A size
 * asked for through `requestWindowSize` is shrunk to fit `room()`, turned into points and centred;
 * one given in the options skips the fitting and blocks later requests.
 */
#include "engine/desktop/Window.h"

#include <SDL.h>

#include "engine/Maths.h"
#include "engine/desktop/Image.h"

namespace engine {
namespace {

/// In points, as is the next.
constexpr PixelSize SMALLEST{250, 350};

/// A desktop only tells the size of the decorations once the window is seen, and that is too late. So
/// this much is left free, or a share of the height on a screen so fine that its title bars are larger.
constexpr int DECORATIONS = 72;
constexpr int DECORATIONS_IN_A_HEIGHT = 15;

// Rounds to the nearest whole number but keeps each side at 1 or more: {3, 1} times 0.25 gives {1,
// 1}.
PixelSize scaled(PixelSize pSize, float pFactor) {
    const Vec2 size = pSize.asVec2() * pFactor;
    return {std::max(static_cast<int>(std::lround(size.x)), 1),
            std::max(static_cast<int>(std::lround(size.y)), 1)};
}

/// What the panels leave of a screen.
SDL_Rect usableArea(int pScreen) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(pScreen, &area) != 0) sdl::fail("measure the screen");
    return area;
}

// The mode starts zeroed, so when SDL cannot tell it, `refreshRate()` gives 0.
SDL_DisplayMode modeOf(int pScreen) {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(pScreen, &mode);
    return mode;
}

sdl::Owned<SDL_Window> createWindow(const std::string& pTitle) {
    const auto create = [&](Uint32 flags) {
        return SDL_CreateWindow(pTitle.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                SMALLEST.width, SMALLEST.height,
                                flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // The renderer would replace a window that is not made for OpenGL, which takes time.
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    // A failure to make the OpenGL window is not final: only the outcome of the plain one counts
    // then.
    return sdl::own(window != nullptr ? window : create(0), "open a window");
}

}  // namespace

Window::Window(const Options& pOptions)
    : mWindow(createWindow(pOptions.title)), mSizeIsFixed(pOptions.size.has_value()) {
    // Has to come first, since `resizeAndCentre` converts by the sizes that are measured here.
    measure();
    if (pOptions.size) resizeAndCentre(*pOptions.size);
    // SDL enlarges a window that is below its minimum, so a fixed size smaller than `SMALLEST`
    // lowers the minimum to itself.
    SDL_SetWindowMinimumSize(handle(), std::min(SMALLEST.width, mSizeInPoints.width),
                             std::min(SMALLEST.height, mSizeInPoints.height));
    if (pOptions.fullScreen) SDL_SetWindowFullscreen(handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::setIcon(const std::filesystem::path& pPngFile) {
    Image icon = Image::loadPng(pPngFile);
    // The surface borrows the pixels of `icon`, which therefore must outlive it.
    const auto surface = sdl::own(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.size.width, icon.size.height, 0,
                                           icon.size.width * Image::CHANNELS, SDL_PIXELFORMAT_RGBA32),
        "make the icon");
    SDL_SetWindowIcon(handle(), surface.get());
}

void Window::show() { SDL_ShowWindow(handle()); }

void Window::measure() {
    SDL_GetWindowSize(handle(), &mSizeInPoints.width, &mSizeInPoints.height);
    SDL_GetWindowSizeInPixels(handle(), &mSize.width, &mSize.height);
    // Both sizes serve as divisors later, so no side may stay 0.
    for (PixelSize* size : {&mSize, &mSizeInPoints})
        *size = {std::max(size->width, 1), std::max(size->height, 1)};
}

int Window::refreshRate() const { return modeOf(screenIndex()).refresh_rate; }

Vec2 Window::fractionAt(int pX, int pY) const {
    return {fraction(pX, mSizeInPoints.width), fraction(pY, mSizeInPoints.height)};
}

PixelSize Window::resolution() const {
    const SDL_DisplayMode mode = modeOf(screenIndex());
    return toPixels({mode.w, mode.h});
}

int Window::safeAreaTop() const { return room().height; }

bool Window::isFullScreen() const { return (SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::leaveFullScreen() {
    SDL_SetWindowFullscreen(handle(), 0);
    measure();
}

void Window::requestWindowSize(PixelSize pSize) {
    if (mSizeIsFixed) return;
    const PixelSize most = room();
    // One factor for both sides keeps the shape, and 1 as its limit prevents enlarging. With room
    // for 1800x1000, a request for 900x2000 gets 0.5 and becomes 450x1000.
    const float fit =
        std::min({1.0f, fraction(most.width, pSize.width), fraction(most.height, pSize.height)});
    resizeAndCentre(scaled(pSize, fit));
}

void Window::neverSleep() { SDL_DisableScreenSaver(); }

// SDL gives a negative index on failure; the first screen is taken then.
int Window::screenIndex() const { return std::max(SDL_GetWindowDisplayIndex(handle()), 0); }

PixelSize Window::toPixels(PixelSize pPoints) const {
    return scaled(pPoints, fraction(mSize.height, mSizeInPoints.height));
}

PixelSize Window::room() const {
    const SDL_Rect area = usableArea(screenIndex());
    // A usable height of 900 gives 60, so 72 is left free; one of 1440 gives 96.
    const int margin = std::max(DECORATIONS, area.h / DECORATIONS_IN_A_HEIGHT);
    return toPixels({area.w - margin, area.h - margin});
}

void Window::resizeAndCentre(PixelSize pPixels) {
    const PixelSize points = scaled(pPixels, fraction(mSizeInPoints.height, mSize.height));
    const SDL_Rect area = usableArea(screenIndex());
    SDL_SetWindowSize(handle(), points.width, points.height);
    // A window larger than the usable area starts at its top left corner instead of beyond it.
    SDL_SetWindowPosition(handle(), area.x + std::max(area.w - points.width, 0) / 2,
                          area.y + std::max(area.h - points.height, 0) / 2);
    // The desktop may grant another size than the one asked for, so it is read back.
    measure();
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "art/Bitmap.h"
#include "art/Palette.h"
#include "art/Path.h"

namespace art {

/// A colour or a gradient.
class Brush {
public:
    struct Stop {
        float at;
        Colour colour;
    };

    Brush(Colour pColour);
    static Brush linear(Vec2 pFrom, Vec2 pTo, const std::vector<Stop>& pStops);
    static Brush vertical(float pTop, float pBottom, Colour pTopColour, Colour pBottomColour);
    static Brush radial(Vec2 pCentre, float pRadius, const std::vector<Stop>& pStops);

    cairo_pattern_t* pattern() const { return mPattern.get(); }

private:
    Brush(cairo_pattern_t* pPattern, const std::vector<Stop>& pStops);

    std::shared_ptr<cairo_pattern_t> mPattern;
};

/// Paints one picture. Coordinates are map units from the picture's centre, y downward; lines have round
/// ends and joins.
class Painter {
public:
    /// Undoes, when it goes out of scope, every transform, clip and blend mode set since it was made.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Painter& pPainter) : mCairo(pPainter.cairo()) { cairo_save(mCairo); }
        ~Scope() { cairo_restore(mCairo); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        cairo_t* mCairo;
    };

    using Steps = std::function<void()>;

    /// pDrawings is the folder in which drawSvg looks.
    Painter(PixelSize pPixels, Vec2 pSize, std::filesystem::path pDrawings);

    Vec2 size() const { return mSize; }
    cairo_t* cairo() { return mCairo.get(); }

    void translate(Vec2 pOffset);
    void scale(float pFactor) { scale({pFactor, pFactor}); }
    void scale(Vec2 pFactors);
    void rotate(float pDegrees);
    void clip(const Path& pPath);
    /// CAIRO_OPERATOR_ATOP paints only over what is there; CAIRO_OPERATOR_DEST_OUT erases.
    void blend(cairo_operator_t pOperator);

    /// Covers everything inside the clip.
    void flood(const Brush& pBrush);
    void fill(const Path& pPath, const Brush& pBrush);
    void stroke(const Path& pPath, const Brush& pBrush, float pWidth);
    /// Fills over a line that shows only outside the shape, so overlapping parts share one outline.
    void fillOutlined(const Path& pPath, const Brush& pBrush, float pWidth = OUTLINE, Colour pLine = INK);
    /// A disc that fades to nothing at its rim.
    void glow(Vec2 pCentre, float pRadius, Colour pColour);
    /// Runs the steps on a clear layer of their own, then lays that on.
    void layer(float pOpacity, const Steps& pSteps);
    /// Fits a drawing such as "common/football.svg" into a box of that size.
    void drawSvg(std::string_view pFile, Vec2 pCentre, Vec2 pSize);

    Bitmap bitmap() const;

private:
    void trace(const Path& pPath);

    Vec2 mSize;
    std::filesystem::path mDrawings;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mCairo;
};

}  // namespace art

/*
 * Draws a picture through Cairo in map units and hands it out as a Bitmap. The constructor puts
 * the origin in the middle of the surface; fill, stroke and clip then replay a Path through trace,
 * and the richer calls build on these. They share one cairo_t, so a transform, clip or blend mode
 * stays in force for later calls until a Scope ends. bitmap comes last: it checks for errors and
 * converts the pixels.
 */
#include "art/Painter.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include <librsvg/rsvg.h>

namespace art {
namespace {

// Cairo stores colours multiplied by alpha, and Pixel wants them straight. Adding half of alpha
// rounds to the nearest: a red of 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 has no
// colour to recover and would divide by zero.
Pixel unpremultiplied(std::uint32_t pArgb) {
    const std::uint32_t alpha = pArgb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(((pArgb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Cairo 1.16 can leave the join that closes an outline sharp. Two round ends that meet look as it should.
Path withRoundClosingJoins(const Path& pPath) {
    Path path;
    Vec2 start;
    for (const auto& [kind, to, first, second] : pPath.steps()) {
        switch (kind) {
            case Path::Step::MOVE: path.moveTo(start = to); break;
            case Path::Step::LINE: path.lineTo(to); break;
            case Path::Step::CURVE: path.curveTo(first, second, to); break;
            // A line back to the start replaces the close, so the outline stays open and both its
            // ends get round caps at the same spot.
            case Path::Step::CLOSE: path.lineTo(start); break;
        }
    }
    return path;
}

}  // namespace

Brush::Brush(Colour pColour)
    : Brush(cairo_pattern_create_rgba(pColour.r, pColour.g, pColour.b, pColour.a), {}) {}

// Takes ownership of the pattern; copies of a Brush share it, and the last one destroys it. A
// plain colour must come with no stops, because Cairo puts a pattern that is not a gradient into
// an error state when one is added.
Brush::Brush(cairo_pattern_t* pPattern, const std::vector<Stop>& pStops)
    : mPattern(pPattern, cairo_pattern_destroy) {
    for (const auto& [at, colour] : pStops) {
        cairo_pattern_add_color_stop_rgba(pPattern, at, colour.r, colour.g, colour.b, colour.a);
    }
}

Brush Brush::linear(Vec2 pFrom, Vec2 pTo, const std::vector<Stop>& pStops) {
    return {cairo_pattern_create_linear(pFrom.x, pFrom.y, pTo.x, pTo.y), pStops};
}

Brush Brush::vertical(float pTop, float pBottom, Colour pTopColour, Colour pBottomColour) {
    return linear({0, pTop}, {0, pBottom}, {{0, pTopColour}, {1, pBottomColour}});
}

Brush Brush::radial(Vec2 pCentre, float pRadius, const std::vector<Stop>& pStops) {
    return {cairo_pattern_create_radial(pCentre.x, pCentre.y, 0, pCentre.x, pCentre.y, pRadius), pStops};
}

Painter::Painter(PixelSize pPixels, Vec2 pSize, std::filesystem::path pDrawings)
    : mSize(pSize),
      mDrawings(std::move(pDrawings)),
      mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pPixels.width, pPixels.height),
               cairo_surface_destroy),
      mCairo(cairo_create(mSurface.get()), cairo_destroy) {
    // The shift is in pixels, so it has to come before the scale. For 200 pixels across 2 units, a
    // unit is 100 pixels and x = -1 falls on the left edge.
    cairo_translate(cairo(), pPixels.width / 2.0, pPixels.height / 2.0);
    cairo_scale(cairo(), pPixels.width / double{pSize.x}, pPixels.height / double{pSize.y});
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

void Painter::translate(Vec2 pOffset) { cairo_translate(cairo(), pOffset.x, pOffset.y); }

void Painter::scale(Vec2 pFactors) { cairo_scale(cairo(), pFactors.x, pFactors.y); }

void Painter::rotate(float pDegrees) { cairo_rotate(cairo(), pDegrees * std::numbers::pi / 180); }

void Painter::clip(const Path& pPath) {
    trace(pPath);
    // Cairo intersects this with the clip already set, so a clip can shrink but not grow until a
    // Scope restores the earlier one.
    cairo_clip(cairo());
}

void Painter::blend(cairo_operator_t pOperator) { cairo_set_operator(cairo(), pOperator); }

void Painter::flood(const Brush& pBrush) {
    cairo_set_source(cairo(), pBrush.pattern());
    cairo_paint(cairo());
}

void Painter::fill(const Path& pPath, const Brush& pBrush) {
    trace(pPath);
    cairo_set_source(cairo(), pBrush.pattern());
    cairo_fill(cairo());
}

void Painter::stroke(const Path& pPath, const Brush& pBrush, float pWidth) {
    trace(withRoundClosingJoins(pPath));
    cairo_set_source(cairo(), pBrush.pattern());
    // Cairo measures the width in the units of the transform in force at the stroke, so scaling
    // thickens the line too.
    cairo_set_line_width(cairo(), pWidth);
    cairo_stroke(cairo());
}

void Painter::fillOutlined(const Path& pPath, const Brush& pBrush, float pWidth, Colour pLine) {
    // The line is centred on the edge, so half of it falls inside. Doubling the width leaves
    // pWidth outside, and the fill has to come second to cover the inner half.
    stroke(pPath, pLine, 2 * pWidth);
    fill(pPath, pBrush);
}

void Painter::glow(Vec2 pCentre, float pRadius, Colour pColour) {
    // Shares are relative to the colour's own alpha: 0.8 becomes 0.44 at the second stop.
    const auto faded = [pColour](float share) { return pColour.withAlpha(pColour.a * share); };
    fill(Path::circle(pCentre, pRadius),
         Brush::radial(pCentre, pRadius,
                       {{0, pColour}, {0.4f, faded(0.55f)}, {0.7f, faded(0.16f)}, {1, faded(0)}}));
}

void Painter::layer(float pOpacity, const Steps& pSteps) {
    cairo_push_group(cairo());
    // The new layer inherits the caller's blend mode, and one that erases would leave it empty.
    // Pushing the group saved the state, and popping restores it, so the caller's mode, transform
    // and clip apply when the finished layer is painted, and changes made by the steps end with
    // it.
    blend(CAIRO_OPERATOR_OVER);
    pSteps();
    cairo_pop_group_to_source(cairo());
    cairo_paint_with_alpha(cairo(), pOpacity);
}

void Painter::drawSvg(std::string_view pFile, Vec2 pCentre, Vec2 pSize) {
    const std::filesystem::path file = mDrawings / pFile;
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
    const RsvgRectangle box{pCentre.x - pSize.x / 2, pCentre.y - pSize.y / 2, pSize.x, pSize.y};
    // When loading failed, the render call is skipped, so error still holds the reason for the
    // message below.
    if (drawing && rsvg_handle_render_document(drawing.get(), cairo(), &box, &error)) return;
    const std::unique_ptr<GError, decltype(&g_error_free)> failure(error, g_error_free);
    throw std::runtime_error(file.string() + ": " + failure->message);
}

Bitmap Painter::bitmap() const {
    // A Cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers the calls before it.
    if (const cairo_status_t status = cairo_status(mCairo.get())) {
        throw std::runtime_error(std::string("Painting failed: ") + cairo_status_to_string(status));
    }
    cairo_surface_t* const surface = mSurface.get();
    cairo_surface_flush(surface);
    Bitmap result({cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
    for (int y = 0; y < result.height(); ++y) {
        // Rows are found by stride, which may be larger than the width times four bytes.
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        for (int x = 0; x < result.width(); ++x) {
            std::uint32_t argb;
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            result.at(x, y) = unpremultiplied(argb);
        }
    }
    return result;
}

void Painter::trace(const Path& pPath) {
    // Drops what an earlier call may have left, which would otherwise be drawn along with this
    // path.
    cairo_new_path(cairo());
    for (const auto& [kind, to, first, second] : pPath.steps()) {
        switch (kind) {
            case Path::Step::MOVE: cairo_move_to(cairo(), to.x, to.y); break;
            case Path::Step::LINE: cairo_line_to(cairo(), to.x, to.y); break;
            case Path::Step::CURVE:
                cairo_curve_to(cairo(), first.x, first.y, second.x, second.y, to.x, to.y);
                break;
            case Path::Step::CLOSE: cairo_close_path(cairo()); break;
        }
    }
}

}  // namespace art

/*
 * Turns a text into a texture: the alpha holds the letters' coverage, the other channels their
 * colour. `set` builds a `Page`, which cuts the text into paragraphs at blank lines, wraps them
 * and shrinks them together until they fit the room; `paint` then draws them into a mask and
 * copies that into the image. Paragraphs are laid out at one fixed size, and only `mEm`, which
 * `wrap` sets, says how large they appear, so `wrap` must come before measuring or painting. The
 * fonts are loaded once, by `expect` on another thread or else by the first text.
 */
#include "engine/desktop/PangoTypesetter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <pango/pangocairo.h>

#include "engine/Error.h"
#include "engine/desktop/Image.h"

namespace engine {
namespace {

/// Pango searches all fonts anew for every size. So text is laid out, unhinted, at this size alone, and
/// scaled as it is painted.
constexpr int LAYOUT_EM = 64 * PANGO_SCALE;

// In ems.
constexpr float LINE_HEIGHT = 1.32f;
constexpr float PARAGRAPH_GAP = 0.4f;
/// Some letters reach beyond their line, Arabic ones furthest.
constexpr float MARGIN = 0.2f;

// A size of 20 is followed by 19.2 and then 18.4. The shrinking ends at the first size that is not
// above the smallest, whether the text fits then or not.
constexpr float SHRINK_STEP = 0.96f;
constexpr float SMALLEST_SIZE = 1;

// The function is part of the type, so an `Owned` stores nothing but its pointer.
template <auto RELEASE>
struct Releaser {
    void operator()(auto* pHandle) const { RELEASE(pHandle); }
};
template <typename Handle, auto RELEASE = g_object_unref>
using Owned = std::unique_ptr<Handle, Releaser<RELEASE>>;

class Paragraph {
public:
    // Measures the text before any width is set, so that `mUnwrappedEms` is the length of its
    // longest unbroken line. `wrap` works out a heading's size from that without laying it out
    // again.
    Paragraph(PangoContext& pContext, std::string_view pText, const TextFormat& pFormat, bool pIsHeading)
        : mLayout(pango_layout_new(&pContext)),
          mLargestScale(pIsHeading ? pFormat.style.headingScale : 1),
          mColour(pIsHeading ? pFormat.style.headingColour : pFormat.style.colour) {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), std::string(pFormat.writing.fonts).c_str());
        pango_font_description_set_weight(
            font.get(), pIsHeading || pFormat.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font.get(), LAYOUT_EM);
        pango_layout_set_font_description(layout(), font.get());

        // The fonts' own line heights differ by half from one script to another.
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        // The list takes over each attribute put into it, and the layout holds a reference of its
        // own to the list. So the list alone is released here.
        pango_attr_list_insert(
            attributes.get(), pango_attr_line_height_new_absolute(static_cast<int>(LINE_HEIGHT * LAYOUT_EM)));
        pango_attr_list_insert(attributes.get(), pango_attr_language_new(pango_language_from_string(
                                                     std::string(pFormat.writing.languageCode).c_str())));
        pango_layout_set_attributes(layout(), attributes.get());

        // For a paragraph that runs from right to left, Pango takes left to mean right.
        pango_layout_set_alignment(layout(), pFormat.style.centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
        pango_layout_set_text(layout(), pText.data(), static_cast<int>(pText.size()));
        mUnwrappedEms = static_cast<float>(extents().width) / LAYOUT_EM;
    }

    /// A heading gives up some of its size to stay on one line.
    void wrap(float pSize, float pWidth) {
        // The margin leaves some air beside the line. With a size of 20, a largest scale of 1.5
        // and a width of 300, a heading of 11.8 ems gets 300 / 12 = 25 pixels. One of 20 ems would
        // get less than 20, so it stays at 20 and wraps. Other paragraphs have a largest scale of
        // 1 and always get `pSize`.
        mEm = std::clamp(pWidth / (mUnwrappedEms + MARGIN), pSize, pSize * mLargestScale);
        // The layout knows only its own size, so the width is converted: 300 pixels at an em of 25
        // are 12 ems, or 12 * `LAYOUT_EM`.
        pango_layout_set_width(layout(), static_cast<int>(pWidth / scale()));
    }

    /// Narrows the paragraph as far as it can without another line, so that no word is left alone on the
    /// last.
    void evenOutLines() {
        const int lines = pango_layout_get_line_count(layout());
        if (lines == 1) return;
        int wideEnough = pango_layout_get_width(layout());
        // Halves the range between a width that needs more lines and one that does not, until they
        // are half an em apart. From 12 ems it tries 6; if that takes another line, it tries 9.
        for (int tooNarrow = 0; wideEnough - tooNarrow > LAYOUT_EM / 2;) {
            const int width = (tooNarrow + wideEnough) / 2;
            pango_layout_set_width(layout(), width);
            (pango_layout_get_line_count(layout()) > lines ? tooNarrow : wideEnough) = width;
        }
        // The last width tried may have been too narrow.
        pango_layout_set_width(layout(), wideEnough);
    }

    void paint(cairo_t* pCairo, Vec2 pTopLeft) const {
        // The paragraphs of a page share one context, so the transformation left by the one before
        // has to go.
        cairo_identity_matrix(pCairo);
        // A centred or right-aligned text starts some way into its layout's width. Taking that off
        // puts the text itself, not the layout, at `pTopLeft`.
        cairo_translate(pCairo, pTopLeft.x - static_cast<float>(extents().x) * scale(), pTopLeft.y);
        // Pango divides its units by `PANGO_SCALE` when it draws, so that is multiplied back in.
        // An em of 32 gives 0.5, which halves the layout's 64.
        cairo_scale(pCairo, scale() * PANGO_SCALE, scale() * PANGO_SCALE);
        cairo_move_to(pCairo, 0, 0);
        pango_cairo_show_layout(pCairo, layout());
    }

    Vec2 size() const { return PixelSize{extents().width, extents().height}.asVec2() * scale(); }
    Colour colour() const { return mColour; }
    int missingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout()); }

private:
    PangoLayout* layout() const { return mLayout.get(); }
    /// From Pango's units to pixels.
    float scale() const { return mEm / LAYOUT_EM; }

    // The logical rectangle depends on the line height and not on which letters occur, so lines
    // keep even distances. Letters that reach out of it are left to the page's margin.
    PangoRectangle extents() const {
        PangoRectangle logical;
        pango_layout_get_extents(layout(), nullptr, &logical);
        return logical;
    }

    Owned<PangoLayout> mLayout;
    float mLargestScale;
    Colour mColour;
    float mUnwrappedEms = 0;
    float mEm = 0;
};

/// Paragraphs one under another, as large as fits their room.
class Page {
public:
    Page(PangoContext& pContext, std::string_view pText, const TextFormat& pFormat)
        : mFormat(pFormat), mSize(pFormat.style.size) {
        constexpr std::string_view BLANK_LINE = "\n\n";
        // In "A\n\nB" the first paragraph ends at 1 and the next starts at 3. After the last one
        // `find` gives `npos`, which is cut to the text's size, and `start` then lies beyond the
        // end.
        for (std::size_t start = 0; start < pText.size();) {
            const std::size_t end = std::min(pText.find(BLANK_LINE, start), pText.size());
            const bool isHeading = start == 0 && pFormat.style.headingScale > 1;
            mParagraphs.emplace_back(pContext, pText.substr(start, end - start), pFormat, isHeading);
            start = end + BLANK_LINE.size();
        }
        while (!wrapAndSeeIfItFits() && mSize > SMALLEST_SIZE) mSize *= SHRINK_STEP;
        // This waits until the size is settled, because every `wrap` sets the width anew. It adds
        // no line, so the height found to fit still holds.
        for (Paragraph& paragraph : mParagraphs) paragraph.evenOutLines();
    }

    SetText paint() const {
        Image image = Image::ofSize(pixelSize());
        // One byte of coverage for each pixel. Cairo's source stays at its opaque default, since
        // colour plays no part in the mask.
        const Owned<cairo_surface_t, cairo_surface_destroy> mask(
            cairo_image_surface_create(CAIRO_FORMAT_A8, image.size.width, image.size.height));
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(mask.get()));

        SetText set;
        float top = margin();
        for (const Paragraph& paragraph : mParagraphs) {
            // What the paragraph leaves free between the margins. In an image 200 wide with
            // margins of 5, a paragraph of 150 leaves 40, and a centred one starts at 5 + 20 = 25.
            const float slack = image.size.asVec2().x - 2 * margin() - paragraph.size().x;
            paragraph.paint(cairo.get(), {margin() + slack * alignment(), top});
            // Colours every row from here to the bottom; the next paragraph then overwrites its
            // own part. Starting above `top` catches letters that rise out of their line, and
            // brings the first paragraph's colour up to row 0.
            colourRowsFrom(image, top - std::max(gap() / 2, margin()), paragraph.colour());
            top += paragraph.size().y + gap();
            set.missingGlyphs += paragraph.missingGlyphs();
        }
        copyCoverage(*mask, image);
        set.size = mSize;
        set.texture.size = image.size;
        set.texture.pixels = std::move(image.bytes);
        return set;
    }

private:
    // In whole pixels, with one to spare: a size of 20 gives 5.
    float margin() const { return std::ceil(mSize * MARGIN) + 1; }
    float gap() const { return mSize * PARAGRAPH_GAP; }
    float alignment() const {
        return mFormat.style.centred ? 0.5f : static_cast<float>(mFormat.writing.rightToLeft);
    }

    bool wrapAndSeeIfItFits() {
        // `pixelSize` adds the margins again, so they come off here: a room 300.7 wide leaves 290
        // at a size of 20. In a room narrower than its margins the width stays at 1.
        for (Paragraph& paragraph : mParagraphs)
            paragraph.wrap(mSize, std::max(std::floor(mFormat.room.x) - 2 * margin(), 1.0f));
        // The width needs checking too, as a word too long for its line is not broken and sticks
        // out.
        const Vec2 size = pixelSize().asVec2();
        return size.x <= mFormat.room.x && size.y <= mFormat.room.y;
    }

    PixelSize pixelSize() const {
        // Starting one gap below zero makes up for the gap added before the first paragraph: with
        // a gap of 8, two of 30 give -8 + 38 + 38 = 68.
        Vec2 size{0, -gap()};
        for (const Paragraph& paragraph : mParagraphs)
            size = {std::max(size.x, paragraph.size().x), size.y + gap() + paragraph.size().y};
        const auto side = [&](float length) { return static_cast<int>(std::ceil(length) + 2 * margin()); };
        return {side(size.x), side(size.y)};
    }

    /// Clear pixels get the colour too, or filtering would give the letters a dark fringe.
    static void colourRowsFrom(Image& pImage, float pTop, Colour pColour) {
        // The parts must lie between 0 and 1, since nothing limits them here.
        const auto byte = [](float part) { return static_cast<std::uint8_t>(std::lrint(part * 255)); };
        const std::array rgb{byte(pColour.red), byte(pColour.green), byte(pColour.blue)};
        for (int y = std::max(0, static_cast<int>(pTop)); y < pImage.size.height; ++y) {
            for (int x = 0; x < pImage.size.width; ++x) std::memcpy(pImage.at(x, y), rgb.data(), rgb.size());
        }
    }

    static void copyCoverage(cairo_surface_t& pMask, Image& pImage) {
        // Cairo may hold back drawing until it is flushed, so this must come before the bytes are
        // read.
        cairo_surface_flush(&pMask);
        // Cairo reports no failure when it makes a surface or draws on it: a failed surface
        // ignores the calls and has no data. So this one check also covers the steps before.
        const unsigned char* row = cairo_image_surface_get_data(&pMask);
        if (row == nullptr)
            throw Error("cannot paint a text of {}x{} pixels", pImage.size.width, pImage.size.height);
        // Cairo pads its rows, so they are a stride apart and not a width: 10 pixels take 12
        // bytes.
        for (int y = 0; y < pImage.size.height; ++y, row += cairo_image_surface_get_stride(&pMask)) {
            for (int x = 0; x < pImage.size.width; ++x) pImage.at(x, y)[Image::ALPHA] = row[x];
        }
    }

    // Held by reference, so the format must live for as long as the page is used.
    const TextFormat& mFormat;
    float mSize;
    std::vector<Paragraph> mParagraphs;
};

}  // namespace

struct PangoTypesetter::Fonts {
    Fonts() : map(pango_cairo_font_map_new()), context(pango_font_map_create_context(map.get())) {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        // Hinting fits letters to the pixels of one size. These are scaled afterwards, so shapes,
        // widths and positions must stay unrounded, or the spacing would become uneven.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), FALSE);
    }

    // The context is made from the map, so the map must be declared first.
    Owned<PangoFontMap> map;
    Owned<PangoContext> context;
};

// Both are defined here because `Fonts` is incomplete in the header. Destroying a future from
// `std::async` waits for its thread, so the destructor may take as long as the search for fonts.
PangoTypesetter::PangoTypesetter() = default;
PangoTypesetter::~PangoTypesetter() = default;

SetText PangoTypesetter::set(const std::string& pText, const TextFormat& pFormat) {
    if (pText.empty()) return {};
    // Waits if the fonts are still being looked for. `get` empties the future, and from then on
    // `mFonts` is set.
    if (!mFonts) mFonts = mComingFonts.valid() ? mComingFonts.get() : std::make_unique<Fonts>();
    return Page(*mFonts->context, pText, pFormat).paint();
}

void PangoTypesetter::expect(const std::vector<Writing>& pWritings, const std::string& pSample) {
    if (mFonts || mComingFonts.valid()) return;
    // The thread gets copies, as the caller's arguments may be gone before it ends. It shares
    // nothing with this object until the future hands over the finished fonts.
    mComingFonts = std::async(std::launch::async, [writings = pWritings, sample = pSample] {
        auto fonts = std::make_unique<Fonts>();
        // Each language has fonts of its own in the order that Pango tries them, and each script and
        // weight a face of its own: a text that is the first to need one waits milliseconds for it.
        for (auto writing = writings.begin(); writing != writings.end(); ++writing) {
            // Looks only at the writings before this one, so the first of several equal ones is
            // laid out and the rest are skipped.
            if (std::find(writings.begin(), writing, *writing) != writing) continue;
            for (const bool bold : {false, true}) {
                const TextStyle style{.size = 10, .colour = {}, .bold = bold, .headingColour = {}};
                // Laying out is what makes Pango choose and load the fonts, so the page need not
                // be painted.
                const Page laidOut(*fonts->context, sample, {*writing, style, {1000, 100}});
            }
        }
        return fonts;
    });
}

}  // namespace engine

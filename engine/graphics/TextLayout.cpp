#include "engine/graphics/TextLayout.h"

#include <cmath>
#include <future>
#include <utility>

#include <pango/pangocairo.h>

namespace engine {
namespace {

// All text is laid out at this size and scaled, since the library searches for fonts anew for every size.
constexpr float kLayoutSize = 64;
constexpr char kFallbackFonts[] = ",Noto Sans,Noto Sans Arabic UI,Noto Sans Arabic";

template <class T>
std::unique_ptr<T, void (*)(T*)> own(T* object, void (*destroy)(T*)) {
    return {object, destroy};
}

// Without hinting, so that a text has the same shape at every scale. The font map is the context's own, so that the
// context may be made on one thread and then used on another.
PangoContext* createContext() {
    PangoFontMap* fonts = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fonts);
    g_object_unref(fonts);
    const auto options = own(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

void applyFont(PangoLayout* layout, const TextStyle& style) {
    const auto font = own(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), (style.font + kFallbackFonts).c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.weight));
    pango_font_description_set_absolute_size(font.get(), kLayoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

// The library finds the fonts of a face and weight when it first lays out text in them, a few milliseconds each.
PangoContext* createWarmContext(const std::vector<TextStyle>& usual) {
    PangoContext* context = createContext();
    for (const TextStyle& style : usual) {
        const std::unique_ptr<PangoLayout, void (*)(gpointer)> layout(pango_layout_new(context), g_object_unref);
        applyFont(layout.get(), style);
        pango_layout_set_text(layout.get(), "Aa 0123456789", -1);
        pango_layout_get_extents(layout.get(), nullptr, nullptr);
    }
    return context;
}

// Made on a thread of its own when the fonts are prepared, and from its hand-over on used by the caller's thread alone.
struct SharedContext {
    std::future<PangoContext*> prepared;
    PangoContext* context = nullptr;
};

SharedContext& shared() {
    static SharedContext shared;
    return shared;
}

PangoContext* sharedContext() {
    SharedContext& fonts = shared();
    if (!fonts.context) fonts.context = fonts.prepared.valid() ? fonts.prepared.get() : createContext();
    return fonts.context;
}

void applySpacing(PangoLayout* layout, const TextStyle& style, float unitsPerPoint) {
    // Even at 1, since only then does the font's own gap between lines count.
    pango_layout_set_line_spacing(layout, style.lineSpacing);
    if (style.letterSpacing == 0) return;
    const auto attributes = own(pango_attr_list_new(), pango_attr_list_unref);
    pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(int(style.letterSpacing * unitsPerPoint)));
    pango_layout_set_attributes(layout, attributes.get());
}

void setSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

// Cairo keeps a pixel as one native word, alpha in the highest byte.
void reorderChannels(Bitmap& bitmap) {
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        if constexpr (G_BYTE_ORDER == G_LITTLE_ENDIAN) {
            pixel = {pixel.b, pixel.g, pixel.r, pixel.a};
        } else {
            pixel = {pixel.g, pixel.b, pixel.a, pixel.r};
        }
    }
}

}  // namespace

void TextLayout::prepareFonts(std::vector<TextStyle> usual) {
    SharedContext& fonts = shared();
    if (fonts.context || fonts.prepared.valid()) return;
    fonts.prepared = std::async(std::launch::async, [usual = std::move(usual)] { return createWarmContext(usual); });
}

void TextLayout::setLanguage(const char* tag) {
    PangoLanguage* language = pango_language_from_string(tag);
    if (language != pango_context_get_language(sharedContext())) pango_context_set_language(sharedContext(), language);
}

bool TextLayout::isRightToLeft(const std::string& text) {
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) return false;
    for (const char* next = text.c_str(); *next; next = g_utf8_next_char(next)) {
        const gunichar letter = g_utf8_get_char(next);
        if (!g_unichar_isalpha(letter)) continue;
        const GUnicodeScript script = g_unichar_get_script(letter);
        return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW;
    }
    return false;
}

TextLayout::TextLayout(const std::string& text, const TextStyle& style, float wrapWidth)
    : m_layout(pango_layout_new(sharedContext()), g_object_unref), m_style(style) {
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    const float units = kLayoutSize * PANGO_SCALE / style.fontSize;
    auto* layout = static_cast<PangoLayout*>(m_layout.get());
    applyFont(layout, style);
    applySpacing(layout, style, units);
    pango_layout_set_alignment(layout, kAlignments[static_cast<int>(style.align)]);
    if (wrapWidth > 0) pango_layout_set_width(layout, static_cast<int>(wrapWidth * units));
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    pango_layout_set_text(layout, valid.get(), -1);

    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    m_size = {logical.width / units, logical.height / units};
    m_origin = {-logical.x / units, (logical.y + logical.height) / units};
    m_ink = {m_origin + Vec2{ink.x / units, -(ink.y + ink.height) / units}, {ink.width / units, ink.height / units}};
    m_baseline = m_origin.y - pango_layout_get_baseline(layout) / units;
    m_serial = pango_context_get_serial(sharedContext());
}

bool TextLayout::isCurrent() const {
    return m_serial == pango_context_get_serial(sharedContext());
}

TextLayout TextLayout::restyled(const TextStyle& style) const {
    TextLayout layout = *this;
    layout.m_style = style;
    return layout;
}

Rect TextLayout::paintedArea(float scale) const {
    const Rect covered = m_ink.united({m_ink.origin + m_style.shadowOffset, m_ink.size});
    const float margin = m_style.outlineWidth + 1 / scale;
    const auto below = [&](float length) { return std::floor((length - margin) * scale) / scale; };
    const auto above = [&](float length) { return std::ceil((length + margin) * scale) / scale; };
    return Rect::between({below(covered.left()), m_baseline + below(covered.bottom() - m_baseline)},
                         {above(covered.right()), m_baseline + above(covered.top() - m_baseline)});
}

void TextLayout::paint(float scale, Bitmap& bitmap) const {
    const Rect area = paintedArea(scale);
    bitmap.reset(int(std::lround(area.size.width * scale)), int(std::lround(area.size.height * scale)));
    const auto surface = own(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * int(sizeof(Bitmap::Pixel))),
        cairo_surface_destroy);
    const auto owner = own(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cairo = owner.get();
    const float pointsPerUnit = m_style.fontSize / kLayoutSize;
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2 * m_style.outlineWidth / pointsPerUnit);

    const auto paintLetters = [&, layout = static_cast<PangoLayout*>(m_layout.get())](Vec2 offset, Color outline,
                                                                                      Color fill) {
        const Vec2 origin = m_origin + offset;
        cairo_identity_matrix(cairo);
        cairo_translate(cairo, (origin.x - area.left()) * scale, (area.top() - origin.y) * scale);
        cairo_scale(cairo, scale * pointsPerUnit, scale * pointsPerUnit);
        cairo_new_path(cairo);
        // As paths, because ready-made glyphs would each be moved to a whole pixel, which spoils small text's spacing.
        pango_cairo_layout_path(cairo, layout);
        setSource(cairo, outline);
        if (m_style.outlineWidth > 0) cairo_stroke_preserve(cairo);
        setSource(cairo, fill);
        cairo_fill(cairo);
    };
    if (m_style.shadowColor.a > 0) {
        // Replacing, so that a translucent shadow is no darker where outline and letter overlap.
        cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
        paintLetters(m_style.shadowOffset, m_style.shadowColor, m_style.shadowColor);
        cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
    }
    paintLetters({}, m_style.outlineColor, m_style.fill);
    cairo_surface_finish(surface.get());
    reorderChannels(bitmap);
}

}  // namespace engine

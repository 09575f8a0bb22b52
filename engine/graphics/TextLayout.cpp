#include "engine/graphics/TextLayout.h"

#include <cmath>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "engine/base/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

constexpr char kLibrary[] = "libpangocairo-1.0.so.0";
constexpr char kConfigurationLibrary[] = "libfontconfig.so.1";

// Every function of the font libraries that is called here. They bring some twenty libraries of their own, whose
// loading would hold up the game's start by several milliseconds. So the thread that finds the usual fonts loads them.
// clang-format off
#define FONT_FUNCTIONS(F) \
    F(pango_cairo_font_map_new) F(pango_font_map_create_context) F(pango_cairo_context_set_font_options) \
    F(pango_context_set_round_glyph_positions) F(pango_context_get_serial) F(pango_context_get_language) \
    F(pango_context_set_language) F(pango_language_from_string) F(pango_font_description_new) \
    F(pango_font_description_free) F(pango_font_description_set_family) F(pango_font_description_set_weight) \
    F(pango_font_description_set_absolute_size) F(pango_layout_new) F(pango_layout_set_font_description) \
    F(pango_layout_set_text) F(pango_layout_get_extents) F(pango_layout_set_line_spacing) \
    F(pango_layout_set_attributes) F(pango_layout_set_alignment) F(pango_layout_set_width) \
    F(pango_layout_get_baseline) F(pango_attr_list_new) F(pango_attr_list_unref) F(pango_attr_list_insert) \
    F(pango_attr_letter_spacing_new) F(pango_cairo_layout_path) F(cairo_font_options_create) \
    F(cairo_font_options_destroy) F(cairo_font_options_set_antialias) F(cairo_font_options_set_hint_style) \
    F(cairo_font_options_set_hint_metrics) F(cairo_image_surface_create_for_data) F(cairo_surface_finish) \
    F(cairo_surface_destroy) F(cairo_create) F(cairo_destroy) F(cairo_set_line_join) F(cairo_set_line_width) \
    F(cairo_identity_matrix) F(cairo_translate) F(cairo_scale) F(cairo_new_path) F(cairo_set_source_rgba) \
    F(cairo_stroke_preserve) F(cairo_fill) F(cairo_set_operator) F(g_object_unref) F(g_free) F(g_utf8_validate) \
    F(g_utf8_make_valid) F(g_utf8_find_next_char) F(g_utf8_get_char) F(g_unichar_isalpha) F(g_unichar_get_script)
// clang-format on

struct Library : SharedLibrary {
    Library() : SharedLibrary(kLibrary) {
        FONT_FUNCTIONS(SHARED_LIBRARY_FIND)
        if (!complete()) fail("the font library cannot be loaded: " + error());
    }

    FONT_FUNCTIONS(SHARED_LIBRARY_MEMBER)
};

// Never destroyed, since texts may still be laid out as the process ends.
const Library& lib() {
    static const Library& library = *new Library;
    return library;
}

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
    PangoFontMap* fonts = lib().pango_cairo_font_map_new();
    PangoContext* context = lib().pango_font_map_create_context(fonts);
    lib().g_object_unref(fonts);
    const auto options = own(lib().cairo_font_options_create(), lib().cairo_font_options_destroy);
    lib().cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    lib().cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    lib().cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    lib().pango_cairo_context_set_font_options(context, options.get());
    lib().pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

void applyFont(PangoLayout* layout, const TextStyle& style) {
    const auto font = own(lib().pango_font_description_new(), lib().pango_font_description_free);
    lib().pango_font_description_set_family(font.get(), (style.font + kFallbackFonts).c_str());
    lib().pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.weight));
    lib().pango_font_description_set_absolute_size(font.get(), kLayoutSize * PANGO_SCALE);
    lib().pango_layout_set_font_description(layout, font.get());
}

// Reading the font configuration takes a few milliseconds, which may pass while another thread loads a library. Its
// own library is small, so once it is loaded the others may load theirs.
void readConfiguration(std::promise<void>& libraryLoaded) {
    SharedLibrary configuration(kConfigurationLibrary);
    decltype(&FcInit) init = nullptr;
    configuration.find(init, "FcInit");
    libraryLoaded.set_value();
    if (init) init();
}

// The library finds the fonts of a face and weight when it first lays out text in them, a few milliseconds each.
PangoContext* createWarmContext(const std::vector<TextStyle>& usual) {
    PangoContext* context = createContext();
    for (const TextStyle& style : usual) {
        const std::unique_ptr<PangoLayout, void (*)(gpointer)> layout(lib().pango_layout_new(context),
                                                                      lib().g_object_unref);
        applyFont(layout.get(), style);
        lib().pango_layout_set_text(layout.get(), "Aa 0123456789", -1);
        lib().pango_layout_get_extents(layout.get(), nullptr, nullptr);
    }
    return context;
}

// Made on a thread of its own, which first loads the library and then waits for the usual styles. From its hand-over
// on, the thread that lays texts out uses it alone.
struct SharedContext {
    void start(std::shared_future<void> go = {}) {
        if (std::exchange(started, true)) return;
        std::promise<void> configurationLoaded, libraryLoaded;
        loading = {configurationLoaded.get_future().share(), libraryLoaded.get_future().share()};
        prepared = std::async(std::launch::async,
                              [go = std::move(go), configurationLoaded = std::move(configurationLoaded),
                               libraryLoaded = std::move(libraryLoaded), usual = usual.get_future()]() mutable {
                                  if (go.valid()) go.wait();
                                  readConfiguration(configurationLoaded);
                                  lib();
                                  libraryLoaded.set_value();
                                  return createWarmContext(usual.get());
                              });
    }

    void giveUsual(std::vector<TextStyle> styles) {
        if (std::exchange(usualGiven, true)) return;
        usualStyles = styles;
        usual.set_value(std::move(styles));
    }

    std::mutex mutex;  // guards the eight below
    bool started = false;
    TextLayout::Loading loading;
    // Destroyed after the promise, which then no longer keeps the thread waiting.
    std::future<PangoContext*> prepared;
    std::promise<std::vector<TextStyle>> usual;
    bool usualGiven = false;
    PangoContext* context = nullptr;  // the laying-out thread's alone
    std::thread::id layingOut;
    std::vector<TextStyle> usualStyles;
    std::vector<PangoContext*> painting;  // those of threads that only paint, kept for the process's life
};

SharedContext& shared() {
    static SharedContext shared;
    return shared;
}

PangoContext* sharedContext() {
    SharedContext& fonts = shared();
    if (fonts.context) return fonts.context;
    const std::lock_guard lock(fonts.mutex);
    fonts.start();
    fonts.giveUsual({});
    fonts.context = fonts.prepared.get();
    fonts.layingOut = std::this_thread::get_id();
    return fonts.context;
}

// That of this thread, once known.
thread_local PangoContext* t_context = nullptr;

PangoContext* makePaintingContext() {
    SharedContext& fonts = shared();
    std::vector<TextStyle> usual;
    {
        const std::lock_guard lock(fonts.mutex);
        usual = fonts.usualStyles;
    }
    PangoContext* context = createWarmContext(usual);
    const std::lock_guard lock(fonts.mutex);
    fonts.painting.push_back(context);
    return context;
}

bool isLayingOutThread() {
    SharedContext& fonts = shared();
    const std::lock_guard lock(fonts.mutex);
    return !fonts.context || fonts.layingOut == std::this_thread::get_id();
}

// The shared context on the thread that lays texts out, the first to ask, and a context of its own on any other.
PangoContext* contextHere() {
    if (!t_context) t_context = isLayingOutThread() ? sharedContext() : makePaintingContext();
    return t_context;
}

void applySpacing(PangoLayout* layout, const TextStyle& style, float unitsPerPoint) {
    // Even at 1, since only then does the font's own gap between lines count.
    lib().pango_layout_set_line_spacing(layout, style.lineSpacing);
    if (style.letterSpacing == 0) return;
    const auto attributes = own(lib().pango_attr_list_new(), lib().pango_attr_list_unref);
    lib().pango_attr_list_insert(attributes.get(),
                                 lib().pango_attr_letter_spacing_new(int(style.letterSpacing * unitsPerPoint)));
    lib().pango_layout_set_attributes(layout, attributes.get());
}

void setSource(cairo_t* cairo, Color color) {
    lib().cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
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

TextLayout::Loading TextLayout::loadLibrary(std::shared_future<void> go) {
    SharedContext& fonts = shared();
    const std::lock_guard lock(fonts.mutex);
    fonts.start(std::move(go));
    return fonts.loading;
}

void TextLayout::prepareFonts(std::vector<TextStyle> usual) {
    SharedContext& fonts = shared();
    const std::lock_guard lock(fonts.mutex);
    fonts.start();
    fonts.giveUsual(std::move(usual));
}

void TextLayout::prepareThisThread() {
    if (!t_context) t_context = makePaintingContext();
}

void TextLayout::setLanguage(const char* tag) {
    PangoLanguage* language = lib().pango_language_from_string(tag);
    if (language != lib().pango_context_get_language(sharedContext()))
        lib().pango_context_set_language(sharedContext(), language);
}

bool TextLayout::isRightToLeft(const std::string& text) {
    if (!lib().g_utf8_validate(text.c_str(), -1, nullptr)) return false;
    for (const char* next = text.c_str(); *next; next = lib().g_utf8_find_next_char(next, nullptr)) {
        const gunichar letter = lib().g_utf8_get_char(next);
        if (!lib().g_unichar_isalpha(letter)) continue;
        const GUnicodeScript script = lib().g_unichar_get_script(letter);
        return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW;
    }
    return false;
}

TextLayout::TextLayout(const std::string& text, const TextStyle& style, float wrapWidth)
    : m_layout(lib().pango_layout_new(contextHere()), lib().g_object_unref),
      m_context(contextHere()),
      m_language(lib().pango_context_get_language(contextHere())),
      m_text(text),
      m_wrapWidth(wrapWidth),
      m_style(style) {
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    const float units = kLayoutSize * PANGO_SCALE / style.fontSize;
    auto* layout = static_cast<PangoLayout*>(m_layout.get());
    applyFont(layout, style);
    applySpacing(layout, style, units);
    lib().pango_layout_set_alignment(layout, kAlignments[static_cast<int>(style.align)]);
    if (wrapWidth > 0) lib().pango_layout_set_width(layout, static_cast<int>(wrapWidth * units));
    const std::unique_ptr<char, void (*)(void*)> valid(lib().g_utf8_make_valid(text.c_str(), -1), lib().g_free);
    lib().pango_layout_set_text(layout, valid.get(), -1);

    PangoRectangle ink, logical;
    lib().pango_layout_get_extents(layout, &ink, &logical);
    m_size = {logical.width / units, logical.height / units};
    m_origin = {-logical.x / units, (logical.y + logical.height) / units};
    m_ink = {m_origin + Vec2{ink.x / units, -(ink.y + ink.height) / units}, {ink.width / units, ink.height / units}};
    m_baseline = m_origin.y - lib().pango_layout_get_baseline(layout) / units;
    m_serial = lib().pango_context_get_serial(contextHere());
}

bool TextLayout::isCurrent() const {
    return m_serial == lib().pango_context_get_serial(sharedContext());
}

TextLayout TextLayout::restyled(const TextStyle& style) const {
    TextLayout layout = *this;
    layout.m_style = style;
    return layout;
}

int TextLayout::leadUnits(float lead) const {
    return int(std::lround(lead * kLayoutSize * PANGO_SCALE / m_style.fontSize));
}

Rect TextLayout::paintedArea(float scale, float lead) const {
    const Rect ink{m_ink.origin + Vec2{leadUnits(lead) * m_style.fontSize / (kLayoutSize * PANGO_SCALE), 0},
                   m_ink.size};
    const Rect covered = ink.united({ink.origin + m_style.shadowOffset, ink.size});
    const float margin = m_style.outlineWidth + 1 / scale;
    const auto below = [&](float length) { return std::floor((length - margin) * scale) / scale; };
    const auto above = [&](float length) { return std::ceil((length + margin) * scale) / scale; };
    return Rect::between({below(covered.left()), m_baseline + below(covered.bottom() - m_baseline)},
                         {above(covered.right()), m_baseline + above(covered.top() - m_baseline)});
}

void TextLayout::paint(float scale, Bitmap& bitmap, float lead) const {
    auto* here = contextHere();
    if (m_context != here) {
        auto* language = static_cast<PangoLanguage*>(const_cast<void*>(m_language));
        if (lib().pango_context_get_language(here) != language) lib().pango_context_set_language(here, language);
        return TextLayout(m_text, m_style, m_wrapWidth).paint(scale, bitmap, lead);
    }
    const Rect area = paintedArea(scale, lead);
    const int leading = leadUnits(lead);
    bitmap.reset(int(std::lround(area.size.width * scale)), int(std::lround(area.size.height * scale)));
    const auto surface = own(lib().cairo_image_surface_create_for_data(
                                 reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                 bitmap.width, bitmap.height, bitmap.width * int(sizeof(Bitmap::Pixel))),
                             lib().cairo_surface_destroy);
    const auto owner = own(lib().cairo_create(surface.get()), lib().cairo_destroy);
    cairo_t* cairo = owner.get();
    const float pointsPerUnit = m_style.fontSize / kLayoutSize;
    lib().cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    lib().cairo_set_line_width(cairo, 2 * m_style.outlineWidth / pointsPerUnit);

    const auto paintLetters = [&, layout = static_cast<PangoLayout*>(m_layout.get())](Vec2 offset, Color outline,
                                                                                      Color fill) {
        const Vec2 origin = m_origin + offset;
        lib().cairo_identity_matrix(cairo);
        lib().cairo_translate(cairo, (origin.x - area.left()) * scale, (area.top() - origin.y) * scale);
        lib().cairo_scale(cairo, scale * pointsPerUnit, scale * pointsPerUnit);
        // Moved after scaling, so that each letter lands where the line's own scaled position puts it.
        if (leading != 0) lib().cairo_translate(cairo, double(leading) / PANGO_SCALE, 0);
        lib().cairo_new_path(cairo);
        // As paths, because ready-made glyphs would each be moved to a whole pixel, which spoils small text's spacing.
        lib().pango_cairo_layout_path(cairo, layout);
        setSource(cairo, outline);
        if (m_style.outlineWidth > 0) lib().cairo_stroke_preserve(cairo);
        setSource(cairo, fill);
        lib().cairo_fill(cairo);
    };
    if (m_style.shadowColor.a > 0) {
        // Replacing, so that a translucent shadow is no darker where outline and letter overlap.
        lib().cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
        paintLetters(m_style.shadowOffset, m_style.shadowColor, m_style.shadowColor);
        lib().cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
    }
    paintLetters({}, m_style.outlineColor, m_style.fill);
    lib().cairo_surface_finish(surface.get());
    reorderChannels(bitmap);
}

}  // namespace engine

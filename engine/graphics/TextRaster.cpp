/*
 * Caches the sizes and textures of texts, so that labels showing the same can share them.
 * measure() lays a text out, remembers its size and puts the layout aside; of() picks that layout
 * up, gives it the colours of the style and hands it to a texture that paints it later. The static
 * maps have no lock, so both belong on the thread that lays texts out.
 */
#include "engine/graphics/TextRaster.h"

#include <algorithm>
#include <unordered_map>

#include "engine/graphics/TextLayout.h"

namespace engine {
namespace {

// A cache that has grown to this starts afresh; labels keep what they hold.
constexpr std::size_t kMostCached = 2048;
constexpr std::size_t kMostUnpainted = 64;
constexpr float kLongestSide = 4000;

void append(std::string& key, const std::string& text) {
    // Without the terminator, "ab" before "c" would give the same key as "a" before "bc".
    key.append(text).push_back('\0');
}

template <class Plain>
void append(std::string& key, const Plain& value) {
    // Raw bytes suit only types without padding or pointers, where equal values have equal bytes.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class... Values>
std::string keyOf(const Values&... values) {
    std::string key;
    (append(key, values), ...);
    return key;
}

// What decides the shapes, but not the colours, outline or shadow.
std::string shapeKeyOf(const std::string& text, const TextStyle& style, float wrapWidth) {
    return keyOf(text, wrapWidth, style.font, style.fontSize, style.weight, style.lineSpacing, style.letterSpacing,
                 style.align);
}

// A text is usually painted soon after it has been measured, in the same frame: it is laid out once for both.
std::unordered_map<std::string, TextLayout>& unpainted() {
    static std::unordered_map<std::string, TextLayout> layouts;
    return layouts;
}

TextLayout layoutToPaint(const std::string& text, const TextStyle& style, float wrapWidth) {
    const auto measured = unpainted().find(shapeKeyOf(text, style, wrapWidth));
    if (measured == unpainted().end()) return TextLayout(text, style, wrapWidth);
    const TextLayout layout = measured->second.restyled(style);
    // Ends the iterator, so the restyled copy had to be made first.
    unpainted().erase(measured);
    return layout.isCurrent() ? layout : TextLayout(text, style, wrapWidth);
}

}  // namespace

Size TextRaster::measure(const std::string& text, const TextStyle& style, float wrapWidth) {
    static std::unordered_map<std::string, Size> sizes;
    if (sizes.size() >= kMostCached) sizes.clear();
    std::string key = shapeKeyOf(text, style, wrapWidth);
    // Copies the key, which is still needed for unpainted() below.
    const auto [entry, isNew] = sizes.try_emplace(key);
    if (!isNew) return entry->second;
    // A layout dropped here is simply made again by layoutToPaint().
    if (unpainted().size() >= kMostUnpainted) unpainted().clear();
    const auto [measured, _] = unpainted().insert_or_assign(std::move(key), TextLayout(text, style, wrapWidth));
    entry->second = measured->second.size();
    return entry->second;
}

Handle<TextRaster> TextRaster::of(const std::string& text, const TextStyle& style, float wrapWidth, float scale,
                                  float lead) {
    static std::unordered_map<std::string, Weak<TextRaster>> rasters;
    if (rasters.size() >= kMostCached) rasters.clear();
    const auto key = [&](const auto&... fields) { return keyOf(text, wrapWidth, scale, lead, fields...); };
    Weak<TextRaster>& known = rasters[std::apply(key, style.fields())];
    if (known.get()) return known.lock();

    const TextLayout layout = layoutToPaint(text, style, wrapWidth);
    // Keeps the longer side within 4000 pixels: 1000 points at a scale of 5 are painted at 4. An
    // empty size divides to infinity, which leaves the scale alone.
    const float capped = std::min(scale, kLongestSide / std::max(layout.size().width, layout.size().height));
    // The painter holds its own copy of the layout, since it runs after this call and perhaps
    // repeatedly. The area must use the same capped scale and lead as the pixels.
    const auto raster = make<TextRaster>([layout, capped, lead](Bitmap& canvas) { layout.paint(capped, canvas, lead); },
                                         layout.paintedArea(capped, lead));
    known = raster;
    return raster;
}

}  // namespace engine

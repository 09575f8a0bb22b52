#include "engine/graphics/TextRaster.h"

#include <algorithm>
#include <unordered_map>

#include "engine/graphics/TextLayout.h"

namespace engine {
namespace {

// A cache that has grown to this starts afresh; labels keep what they hold.
constexpr std::size_t kMostCached = 2048;
constexpr float kLongestSide = 4000;

void append(std::string& key, const std::string& text) {
    key.append(text).push_back('\0');
}

template <class Plain>
void append(std::string& key, const Plain& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class... Values>
std::string keyOf(const Values&... values) {
    std::string key;
    (append(key, values), ...);
    return key;
}

}  // namespace

Size TextRaster::measure(const std::string& text, const TextStyle& style, float wrapWidth) {
    static std::unordered_map<std::string, Size> sizes;
    if (sizes.size() >= kMostCached) sizes.clear();
    const auto [entry, isNew] = sizes.try_emplace(
        keyOf(text, wrapWidth, style.font, style.fontSize, style.weight, style.lineSpacing, style.letterSpacing));
    if (isNew) entry->second = TextLayout(text, style, wrapWidth).size();
    return entry->second;
}

Handle<TextRaster> TextRaster::of(const std::string& text, const TextStyle& style, float wrapWidth, float scale) {
    static std::unordered_map<std::string, Weak<TextRaster>> rasters;
    if (rasters.size() >= kMostCached) rasters.clear();
    const auto key = [&](const auto&... fields) { return keyOf(text, wrapWidth, scale, fields...); };
    Weak<TextRaster>& known = rasters[std::apply(key, style.fields())];
    if (known.get()) return known.lock();

    const TextLayout layout(text, style, wrapWidth);
    const float capped = std::min(scale, kLongestSide / std::max(layout.size().width, layout.size().height));
    const auto raster = make<TextRaster>([layout, capped](Bitmap& canvas) { layout.paint(capped, canvas); },
                                         layout.paintedArea(capped));
    known = raster;
    return raster;
}

}  // namespace engine

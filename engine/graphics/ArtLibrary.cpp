#include "engine/graphics/ArtLibrary.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr char kFolder[] = "art/";
constexpr char kIndex[] = "art/pictures.index";
constexpr std::size_t kMostDecodedPixels = 1024 * 1024;

}  // namespace

ArtLibrary& ArtLibrary::instance() {
    static ArtLibrary library;
    return library;
}

bool ArtLibrary::has(const std::string& name) {
    if (m_descriptions.empty()) readIndex();
    const auto known = m_images.find(name);
    return known != m_images.end() ? bool(known->second) : m_descriptions.count(name) > 0;
}

Handle<Image> ArtLibrary::find(const std::string& name) {
    if (const auto known = m_images.find(name); known != m_images.end()) return known->second;
    const Handle<Image> image = has(name) ? parse(m_descriptions[name]) : nullptr;
    if (!image) warn("missing picture " + name);
    return m_images[name] = image;
}

void ArtLibrary::readIndex() {
    std::istringstream index(Files::read(kIndex).value_or(""));
    for (std::string name; index >> name;) std::getline(index, m_descriptions[name]);
}

Handle<Image> ArtLibrary::parse(const std::string& description) {
    std::istringstream in(description);
    Size size;
    Insets insets;
    in >> size.width >> size.height >> insets.left >> insets.top >> insets.right >> insets.bottom;

    std::vector<Image::Rendition> renditions;
    float density = 0;
    std::string file;
    for (PixelRect area; in >> density >> file >> area.x >> area.y >> area.width >> area.height;) {
        renditions.push_back({density, make<Texture>([this, file, area] { return cut(file, area); })});
    }
    return renditions.empty() ? nullptr : make<Image>(size, insets, std::move(renditions));
}

Bitmap ArtLibrary::cut(const std::string& file, PixelRect area) {
    openAtlas(file);
    Bitmap& atlas = m_atlases.front().bitmap;
    if (!atlas.contains(area)) {
        warn("cannot read a picture from " + file);
        return {};
    }
    const bool whole = area.width == atlas.width && area.height == atlas.height;
    Bitmap picture = whole ? std::move(atlas) : atlas.cut(area);
    if (whole) m_atlases.pop_front();

    std::size_t pixels = 0;
    m_atlases.remove_if([&](const Atlas& kept) { return (pixels += kept.bitmap.pixels.size()) > kMostDecodedPixels; });
    picture.premultiply();
    return picture;
}

void ArtLibrary::openAtlas(const std::string& file) {
    const auto open = std::find_if(m_atlases.begin(), m_atlases.end(), [&](const Atlas& a) { return a.file == file; });
    if (open != m_atlases.end()) return m_atlases.splice(m_atlases.begin(), m_atlases, open);
    m_atlases.push_front({file, Bitmap::decodePng(Files::read(kFolder + file).value_or("")).value_or(Bitmap())});
}

}  // namespace engine

/*
 * Looks pictures up by name in two maps: lines of the index still to be parsed, and images already
 * made or defined by code. A search tries the images first, so a defined picture wins over an
 * indexed one of the same name. Pixels are read later, when a texture runs its loader.
 */
#include "engine/graphics/ArtLibrary.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr char kFolder[] = "art/";
constexpr char kIndex[] = "art/pictures.index";

// A file that cannot be read counts as empty bytes, which unpack() refuses, so both failures leave
// the canvas empty and give one warning.
void load(const std::string& file, Bitmap& canvas) {
    if (!canvas.unpack(Files::read(kFolder + file).value_or(""))) warn("cannot read a picture from " + file);
}

}  // namespace

ArtLibrary& ArtLibrary::instance() {
    static ArtLibrary library;
    return library;
}

bool ArtLibrary::has(const std::string& name) {
    if (m_descriptions.empty()) readIndex();
    const auto known = m_images.find(name);
    // A null kept by an earlier failed find() counts as absent here.
    return known != m_images.end() ? bool(known->second) : m_descriptions.count(name) > 0;
}

Handle<Image> ArtLibrary::find(const std::string& name) {
    if (const auto known = m_images.find(name); known != m_images.end()) return known->second;
    const Handle<Image> image = has(name) ? parse(m_descriptions[name]) : nullptr;
    if (!image) warn("missing picture " + name);
    // Null is stored too, so a second search for a missing name ends at the first line, without
    // another warning.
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
    for (std::string file; in >> density >> file;) {
        // The loader holds its own copy of the file name, as it runs after this loop has ended.
        renditions.push_back({density, make<Texture>([file](Bitmap& canvas) { load(file, canvas); })});
    }
    return renditions.empty() ? nullptr : make<Image>(size, insets, std::move(renditions));
}

}  // namespace engine

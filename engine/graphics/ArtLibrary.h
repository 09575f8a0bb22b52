// The pictures that the build made, as listed in art/pictures.index.
#pragma once

#include <unordered_map>

#include "engine/graphics/Image.h"

namespace engine {

// A line of the index is "name width height left top right bottom", then "density file" for each density.
class ArtLibrary {
public:
    static ArtLibrary& instance();

    bool has(const std::string& name);
    // Null for a missing picture, which is reported the first time.
    Handle<Image> find(const std::string& name);
    void define(const std::string& name, Handle<Image> image) { m_images[name] = std::move(image); }

private:
    void readIndex();
    Handle<Image> parse(const std::string& description);

    std::unordered_map<std::string, std::string> m_descriptions;
    std::unordered_map<std::string, Handle<Image>> m_images;
};

}  // namespace engine

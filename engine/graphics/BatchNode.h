// A parent for sprites of one picture.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace engine {

// The renderer joins neighbouring quads by itself; gathering sprites here makes them neighbours.
class BatchNode : public Node {
public:
    explicit BatchNode(Handle<Image> image) : m_image(std::move(image)) {}

    const Handle<Image>& image() const { return m_image; }

private:
    Handle<Image> m_image;
};

}  // namespace engine

// A picture that takes any size by stretching its middle and keeping its corners.
#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

// The borders are the picture's own insets, or a third of each side when it has none. Where the node is too small for
// them, they shrink in proportion.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

    bool setProperty(std::string_view name, const Property& value) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    bool m_hollow = false;
};

}  // namespace engine

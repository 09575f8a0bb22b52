// A node that shows one picture.
#pragma once

#include <string>

#include "engine/graphics/Image.h"
#include "engine/graphics/Quad.h"

namespace engine {

// Anchored at its centre. It has its picture's size until it is given one; from then on pictures are stretched to that.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& imageName);

    const Handle<Image>& image() const { return m_image; }
    void setImage(Handle<Image> image);
    // An empty name shows nothing.
    void setImage(const std::string& name);
    void setFlipped(bool x, bool y);
    Blend blend() const { return m_blend; }
    void setBlend(Blend blend);

    void setSize(Size size) override;
    bool setProperty(std::string_view name, const Property& value) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    // What draw() draws. There must be an image.
    Quad quad(const Renderer& renderer, const DrawState& state) const;
    // `state` with the flips applied.
    DrawState flipped(const DrawState& state) const;

private:
    Handle<Image> m_image;
    Blend m_blend = Blend::Normal;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_stretched = false;
};

}  // namespace engine

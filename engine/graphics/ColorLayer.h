// A layer filled with its own colour and opacity.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kWhite);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine

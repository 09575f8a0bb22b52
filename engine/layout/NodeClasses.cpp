/*
 * Maps each built-in element tag to a factory that default-constructs one node class; a factory
 * takes no arguments, so nothing from the element reaches the node while it is made.
 */
#include "engine/layout/NodeClasses.h"

#include "engine/graphics/BitmapLabel.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/ClockLabel.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ShapeNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"

namespace engine {

namespace {

template <class T>
Handle<Node> create() {
    return make<T>();
}

}  // namespace

// The map is built anew for each call and returned by value, so a caller can add to or change its
// copy without affecting another's.
NodeClasses engineNodeClasses() {
    return {
        {"node", create<Node>},
        {"layer", create<Layer>},
        {"button", create<Button>},
        {"menu", create<Menu>},
        {"sprite", create<Sprite>},
        {"nine-slice", create<NineSlice>},
        {"color-layer", create<ColorLayer>},
        {"label", create<Label>},
        {"clock-label", create<ClockLabel>},
        {"bitmap-label", create<BitmapLabel>},
        {"clip", create<ClippingNode>},
        {"shape", create<ShapeNode>},
        {"particles", create<ParticleSystem>},
    };
}

}  // namespace engine

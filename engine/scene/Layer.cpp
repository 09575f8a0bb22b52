/*
 * Gives a new layer its pivot and size before it has any parent.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    Node::setAnchor({0.5f, 0.5f});
    Node::setSize(Director::instance().visibleSize());
}

}  // namespace engine

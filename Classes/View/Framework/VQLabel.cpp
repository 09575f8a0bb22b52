/*
 * Wraps a text node after checking its kind, and unwraps it again for code that needs the real
 * node, such as its scene position.
 */
#include "Classes/View/Framework/VQLabel.h"

#include "Classes/BrushCore/Runtime/Assert.h"

engine::Handle<VQLabel> VQLabel::CreateByNode(engine::Node* node) {
    auto* label = dynamic_cast<engine::TextNode*>(node);
    VQ_CHECK(label, "a VQLabel wraps only a Label or a BitmapLabel");
    return engine::make<VQLabel>(*label);
}

engine::Node* UnwrapLabel(engine::Node* node) {
    const auto* wrapper = dynamic_cast<VQLabel*>(node);
    return wrapper ? &wrapper->GetLabel() : node;
}

/*
 * Small helpers for the card table: two read the runtime's theme table and settings on every call,
 * so the next call sees a changed setting, and one adds an animated effect to a layer.
 */
#include "Classes/View/Table/VQTableSupport.h"

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/Framework/VQViewDef.h"

using namespace engine;

std::shared_ptr<const THEME_CONFIG_TABLE_ENTRY> GetThemeRow(VQDeskSchemeType scheme) {
    auto row = VQGameRuntime::GetInstance()->GetThemeConfigTable()->getThemeConfig(scheme);
    VQ_CHECK(row, "scheme %d has no look", scheme);
    return row;
}

bool IsLeftHanded() {
    return VQGameRuntime::GetInstance()->GetSetting()->leftHanded;
}

Handle<VQCCBAnimNode> PlayEffect(Node& layer, const std::string& layout, Vec2 point, float scale,
                                 const std::string& timeline) {
    const auto effect = VQCCBAnimNode::CreateWithCache(layout, true);
    // Position and scale count in the layer's own space, as the effect becomes its child.
    effect->setPosition(point);
    effect->setScale(scale);
    layer.addChild(effect);
    PlayCCBAnimation(effect.get(), timeline);
    return effect;
}

/*
 * Sends a reward icon along a curve to a widget, with a chime and a sparkle where it lands. An
 * event that has a point gets an icon from the cache; start and target are then converted to the
 * space of the shared layer, in which the icon flies. The widget puts that layer into the scene
 * when a flight needs it, and the layer leaves by itself once it has no children.
 */
#include "Classes/View/Framework/VQCCBControl.h"

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/View/Framework/VQActions.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQParticleMan.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kFlyLayerZ = 100000;
constexpr float kFlightSeconds = 0.7f;
constexpr float kFlightBend = 40;

class FlyLayer : public Node {
public:
    FlyLayer() {
        setZOrder(kFlyLayerZ);
        setUpdateEnabled(true);
    }

protected:
    void update(float) override {
        // The widgets' handles keep the layer alive after this, so a later flight can add it
        // again.
        if (children().empty()) detach();
    }
};

Handle<Action> Flight(Vec2 start, Vec2 end) {
    // The curve sets off toward the target's side: from x 300 to x 100, the first control point
    // lies at x 260.
    const Vec2 swing{start.x > end.x ? -kFlightBend : kFlightBend, 0};
    const auto curve = act::bezierTo(kFlightSeconds, start + swing, end + Vec2{0, -kFlightBend}, end);
    return act::eased(act::eased(curve, ease::in(2.5f)), ease::in(1.5f));
}

}  // namespace

Handle<Node> VQCCBControl::CreateFlyLayer() {
    return make<FlyLayer>();
}

float VQCCBControl::PlayFlyAnimationFromPoint(const Handle<Node>& icon, float delay, float x, float y) {
    if (!parent() || !m_flyLayer) return delay;
    if (!m_flyLayer->parent()) VQCCBDialog::GetSceneRoot()->addChild(m_flyLayer);

    const Vec2 start = m_flyLayer->toLocal({x, y});
    return FlyIcon(icon, *m_flyLayer, start, m_flyLayer->toLocal(worldPosition()), delay);
}

float VQCCBControl::FlyIcon(const Handle<Node>& icon, Node& layer, Vec2 start, Vec2 end, float delay,
                            std::function<void()> arrived) {
    const auto sparkle = [&layer, end] { VQParticleMan::LoadParticle("gfx/star_y.ccbi", &layer, end, true); };
    icon->stopAllActions();
    layer.addChild(icon);
    icon->setPosition(start);
    icon->run(act::sequence({act::delay(delay), act::show(), Flight(start, end), VQPlaySound::create("10_collect_hit"),
                             act::call(sparkle), arrived ? act::call(arrived) : nullptr, act::removeSelf()}));
    // The delay counts too: 0.3 gives 1.0, when the icon reaches the end.
    return delay + kFlightSeconds;
}

void VQCCBControl::OnButtonClick(Node* sender) {
    VQCCBDialog::OnButtonClick(sender);
}

float VQCCBControl::FlyIconFor(const KelEvent& event, const std::string& iconPath) {
    // The cast is to a reference, so an event of another type throws std::bad_cast.
    const auto& change = dynamic_cast<const VQGameValueChangeEvent&>(event);
    if (!change.hasPoint) return 0;
    const Handle<Node> icon = CreateWithCache(iconPath, false);
    icon->setScale(kIconScale);
    return PlayFlyAnimationFromPoint(icon, 0, static_cast<float>(change.x), static_cast<float>(change.y));
}

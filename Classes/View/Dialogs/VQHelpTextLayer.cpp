#include "Classes/View/Dialogs/VQHelpTextLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Tables/GameButtonTips.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -100000;
// In points.
constexpr float kGap = 10;
constexpr float kNarrowestBubble = 220;
constexpr float kBeyondArrow = 34;
constexpr float kArrowSkew = 45;
// In the bubble's units, which are half points.
constexpr float kUnitsPerPoint = 2;
constexpr float kPadding = 20;
// Close enough for lines that look even.
constexpr float kBalanceStep = 4;

// Narrows the lines as far as the text allows without one more of them, so that a tip that wraps does not leave
// a word or a lone character on a line of its own. Never below `narrowest`, in the label's units.
void BalanceLines(TextNode& label, float narrowest) {
    const float height = label.size().height;
    float fits = label.size().width;
    float tooNarrow = std::min(narrowest, fits);
    while (fits - tooNarrow > kBalanceStep) {
        const float width = (fits + tooNarrow) / 2;
        label.setWrapWidth(width);
        (label.size().height > height ? tooNarrow : fits) = width;
    }
    label.setWrapWidth(fits);
}

}  // namespace

Handle<VQHelpTextLayer> VQHelpTextLayer::Show(const std::string& key, const Node& anchor, bool once) {
    VQSetting& setting = *VQGameRuntime::GetInstance()->GetSetting();
    if (once && setting.showedTips.count(key)) return nullptr;
    const char* textId = GameButtonTips::GetText(key);
    if (!textId || !*textId) return nullptr;
    const auto tip = PushDialog("HelpTextLayer.ccbi", nullptr).as<VQHelpTextLayer>();
    if (!tip) return nullptr;

    setting.showedTips.insert(key);
    setting.Save();
    tip->SetLocalString(tip->m_pTextLabel.get(), textId);
    tip->PointAt(anchor.worldBounds());
    return tip;
}

void VQHelpTextLayer::Bind(VQBindings& bind) {
    bind.Member("m_pTextBack", m_pTextBack);
    bind.Member("m_pTextLabel", m_pTextLabel);
    bind.Member("m_pBackNode", m_pBackNode);
    bind.Member("m_pArrow", m_pArrow);
    bind.BackKey(&VQHelpTextLayer::Close).Silent();
}

void VQHelpTextLayer::AfterCreate() {
    setTouchPriority(kTouchPriority);
}

void VQHelpTextLayer::OnLoad() {
    setVisible(true);
    setTouchEnabled(true);
}

// The bubble keeps to the anchor's side of the screen, above it in the lower half and below it in the upper.
void VQHelpTextLayer::PointAt(const Rect& anchor) {
    const Size screen = Director::instance().visibleSize();
    const Vec2 center = anchor.center();
    const bool above = center.y < screen.height / 2;
    const bool left = center.x < screen.width / 2;

    // On a wide screen the bubble has to stretch from the edge to reach its arrow.
    const float reach = (left ? center.x : screen.width - center.x) + kBeyondArrow;
    m_pTextLabel->setWrapWidth(std::max(reach, kNarrowestBubble) * kUnitsPerPoint - 2 * kPadding);
    // The bubble still has to reach the arrow.
    BalanceLines(*m_pTextLabel, reach * kUnitsPerPoint - 2 * kPadding);
    m_pTextLabel->setPosition({kPadding, kPadding});
    const Size bubble{m_pTextLabel->size().width + 2 * kPadding, m_pTextLabel->size().height + 2 * kPadding};
    m_pTextBack->setSize(bubble);

    const Vec2 arrow{center.x + (left ? kGap : -kGap), above ? anchor.top() + kGap : anchor.origin.y - kGap};
    m_pBackNode->setPosition({left ? kGap : screen.width - bubble.width / kUnitsPerPoint - kGap,
                              above ? arrow.y : arrow.y - bubble.height / kUnitsPerPoint});
    m_pArrow->setPosition(m_pBackNode->toLocal(arrow));
    m_pArrow->setScaleY(std::abs(m_pArrow->scale().y) * (above ? 1 : -1));
    // It leans back towards the anchor. A skew applies after the flip, which reverses it.
    m_pArrow->setSkew({left == above ? kArrowSkew : -kArrowSkew, 0});
}

// The button has moved away from under the arrow.
void VQHelpTextLayer::InitWithNewRootSize(Size) {
    Close();
}

bool VQHelpTextLayer::onTouchBegan(const Touch&) {
    Close();
    return true;
}

void VQHelpTextLayer::Close() {
    setVisible(false);
    setTouchEnabled(false);
    CloseDialog(this);
}

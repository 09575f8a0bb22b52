/*
 * Shows what a round won and passes it on when the dialog closes. InitUI works out the total and
 * lays out the figures, and CloseLayer later gives that stored total to HandOver, so InitUI has to
 * run before the player can close. Both buttons end in the base class's CloseMe, which decides
 * when CloseLayer is called.
 */
#include "Classes/View/Table/VQPokerWinLayer.h"

#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelString.h"

namespace {

constexpr float kIconGap = 40;
constexpr float kRiseWithoutMultiplier = 35;

void ShowGain(VQLabel& label, engine::Node& icon, std::int64_t gain, float rise) {
    label.setString(FormatStr("+%s", NumberWithThousandSep(gain).c_str()));
    label.setY(label.position().y + rise);
    // Placed by the label's new width, so the string has to be set first: a label at x 200 that is
    // 100 wide puts the icon at 200 + 50 + 40 = 290.
    icon.setPosition({label.position().x + label.size().width / 2 + kIconGap, icon.position().y + rise});
}

}  // namespace

void VQPokerWinLayer::Bind(VQBindings& bind) {
    bind.Member("m_pChipNum", m_pChipNum);
    bind.Member("m_pExpNum", m_pExpNum);
    bind.Member("m_pBaseWon", m_pBaseWon);
    bind.Member("m_pMultipler", m_pMultipler);
    bind.Member("m_pChipNode", m_pChipNode);
    bind.Member("m_pExpNode", m_pExpNode);
    bind.Member("m_pCoinsNode", m_pCoinsNode);
    bind.Member("m_pMultyNode", m_pMultyNode);
    bind.Tap("onCollect", &VQPokerWinLayer::OnCollect);
    bind.Tap("onClose", &VQPokerWinLayer::OnClose);
}

void VQPokerWinLayer::InitUI(std::int64_t base, int exp, int multiplier, bool withMultiplier) {
    // The multiplier counts even when withMultiplier hides it, so 1 is the value that leaves the
    // base as it is.
    m_total = SaturatingMultiply<std::int64_t>(base, multiplier);
    const float rise = withMultiplier ? 0 : kRiseWithoutMultiplier;
    ShowGain(*m_pChipNum, *m_pChipNode, m_total, rise);
    ShowGain(*m_pExpNum, *m_pExpNode, exp, rise);
    m_pBaseWon->setString(NumberWithThousandSep(base));
    m_pMultipler->setString(FormatStr("X %s", NumberWithThousandSep(multiplier).c_str()));
    m_pCoinsNode->setVisible(withMultiplier);
    m_pMultyNode->setVisible(withMultiplier);
}

void VQPokerWinLayer::CloseLayer() {
    HandOver(m_total, *m_pChipNode, *m_pExpNode);
    VQViewManager::GetInstance()->TryShowRate({});
}

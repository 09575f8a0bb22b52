/*
 * Shows a single pack and sells it. The pack's entry is fetched once, in the constructor, and its
 * texts go into the labels when the layout is ready. From then on only the countdown changes: it
 * is worked out anew from the player's stored start time and the wall clock, so nothing has to be
 * counted down between updates. A purchase is handed to VQPurchase together with a callback that
 * closes the dialog.
 */
#include "Classes/View/Dialogs/VQStarterPackLayer.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Tables/VQStarterPackTable.h"
#include "Classes/View/Dialogs/VQPurchase.h"
#include "engine/base/Clock.h"

VQStarterPackLayer::VQStarterPackLayer()
    : VQCCBDialog(kPortraitBanner), m_pack(VQGameRuntime::GetInstance()->getStarterPackEntry()) {}

void VQStarterPackLayer::Bind(VQBindings& bind) {
    constexpr const char* kComplaint = "missing control";
    bind.Member("m_pCoolDownTime", m_pCoolDownTime, kComplaint);
    bind.Member("m_pOffPercent", m_pOffPercent, kComplaint);
    bind.Member("m_pCurrentPrize", m_pCurrentPrize, kComplaint);
    bind.Member("m_pOriginalPrize", m_pOriginalPrize, kComplaint);
    bind.Member("m_pChips", m_pChips, kComplaint);
    bind.Member("m_pGolds", m_pGolds, kComplaint);
    bind.Member("m_pTestStoreNote", m_pTestStoreNote, kComplaint);
    bind.Tap("onClose", &VQStarterPackLayer::Close);
    // A tap on the buy button reaches OnBuy() even while IsCanOperate() is false, and it makes no
    // click sound.
    bind.Tap("onBuy", &VQStarterPackLayer::OnBuy).Unguarded().Silent();
}

void VQStarterPackLayer::AfterCreate() {
    // This is only a first text. updateCoolDownTime() replaces it as long as the offer still has
    // time left.
    m_pCoolDownTime->setString(SecondsToTimeString(m_pack->getCoolDownTime()));
    m_pOffPercent->setString(m_pack->getOffPercent());
    m_pCurrentPrize->setString(m_pack->getCurrentPrize());
    m_pOriginalPrize->setString(m_pack->getOriginalPrize());
    m_pChips->setString(std::to_string(m_pack->getChips()));
    m_pGolds->setString(std::to_string(m_pack->getGolds()));
    m_pTestStoreNote->setVisible(VQPlatformUtil::IsTestStore());
    setUpdateEnabled(true);
}

void VQStarterPackLayer::OnPushStack() {
    PlayAnimation(kAppear);
    updateCoolDownTime();
}

void VQStarterPackLayer::update(float) {
    updateCoolDownTime();
}

void VQStarterPackLayer::updateCoolDownTime() {
    const std::int64_t start = VQGameRuntime::GetInstance()->GetUserData()->getStarterPackStartTime();
    // If an offer lasted 3600 seconds, began at 1000 and the clock stood at 1600, then 1000 + 3600
    // - 1600 = 3000 seconds would remain.
    const std::int64_t remaining = start + StarterPackEntry::kOfferSeconds - engine::Clock::wallSeconds();
    // Zero is still written. Once the result is negative the label keeps its last text, so it
    // never shows a time below zero.
    if (remaining >= 0) m_pCoolDownTime->setString(SecondsToTimeString(static_cast<int>(remaining)));
}

void VQStarterPackLayer::OnBuy(const engine::Button& sender) {
    // The callback captures a bare `this`, so it must not run once the dialog is gone; hence the
    // WhileOpen() around it.
    VQPurchase::Buy(*m_pack, sender, WhileOpen([this] { Close(); }));
}

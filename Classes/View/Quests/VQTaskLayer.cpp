/*
 * Fills the rows, the stars and the lock node from the quest logic, and does so again when the
 * task list changes while the layer is entered. A row's claim arrives at ClaimTask through
 * m_layerLogic; it lights the next star and, if the all-clear reward is granted, starts the
 * opening of the chest. m_claimedCount is the number of lit stars: Init reads it from the logic,
 * and ClaimTask then raises it itself.
 */
#include "Classes/View/Quests/VQTaskLayer.h"

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Quests/VQTaskLayerLogic.h"
#include "Classes/View/VQViewManager.h"

namespace {

constexpr float kPauseBeforeOpening = 0.5f;

VQTaskLogic& Quests() {
    return *VQGameRuntime::GetInstance()->GetTaskLogic();
}

}  // namespace

VQTaskLayer::VQTaskLayer()
    : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner), m_layerLogic(std::make_shared<VQTaskLayerLogic>(*this)) {}

void VQTaskLayer::Bind(VQBindings& bind) {
    bind.Members("m_pTaskItem%d", m_rows);
    bind.Members("m_pStar%d", m_stars);
    bind.Member("m_pLockNode", m_pLockNode);
    bind.Member("m_pRefreshTime", m_pRefreshTime);
    bind.Tap("onReward", &VQTaskLayer::onReward);
    bind.Tap("onClose", &VQTaskLayer::Close);
}

void VQTaskLayer::onEnter() {
    Init();
    // Writes the remaining time at once, before the first frame update.
    update(0);
    setUpdateEnabled(true);
    ListenOnEvent(VQ_GAME_EVENT_TASK_LIST_CHANGED, [this](const KelEvent&) { Init(); });
}

void VQTaskLayer::onExit() {
    setUpdateEnabled(false);
    // The callback captures this layer, so it is dropped as soon as the layer leaves.
    StopListen(VQ_GAME_EVENT_TASK_LIST_CHANGED);
}

void VQTaskLayer::update(float) {
    m_pRefreshTime->setString(SecondsToTimeString(Quests().GetSecondsToRefresh()));
}

void VQTaskLayer::Init() {
    const std::vector<int> ids = Quests().GetTaskList();
    m_claimedCount = Quests().GetClaimedCount();
    for (int i = 0; i < kRowCount; ++i) {
        // With two quests the third row is hidden; quests beyond the last row are not shown.
        const bool used = i < static_cast<int>(ids.size());
        m_rows[i]->setVisible(used);
        if (used) m_rows[i]->InitItem(Quests().GetTaskItem(ids[i]), m_layerLogic);
        m_stars[i]->setVisible(false);
        // Stars follow the number of claims, not the rows: if only the third quest is claimed, the
        // first star is lit.
        if (i < m_claimedCount) LightStar(i);
    }
    PlayCCBAnimation(m_pLockNode.get(), Quests().IsAllClaimed() ? "down" : "init");
}

void VQTaskLayer::LightStar(int index) {
    m_stars[index]->setVisible(true);
    PlayCCBAnimation(m_stars[index].get(), kDefaultTimeline);
}

void VQTaskLayer::ClaimTask(int) {
    // The bound keeps the index inside m_stars. With one quest claimed, this lights the star at
    // index 1 and raises the count to 2.
    if (m_claimedCount < kRowCount) {
        LightStar(m_claimedCount++);
        PlayInterfaceSound("35_quest_starbling");
    }
    PlayCCBAnimation(m_pLockNode.get(), "star");
    if (Quests().ClaimAllClearReward()) OpenChest();
}

void VQTaskLayer::OpenChest() {
    const float star = GetCCBAnimationLength(m_pLockNode.get(), "star");
    // The chest waits for the star animation and a pause: a star of 1 second lets it open after
    // 1.5 seconds.
    After(star + kPauseBeforeOpening, [this] {
        // A new set may have taken this one's place meanwhile.
        if (Quests().IsAllClaimed()) PlayCCBAnimation(m_pLockNode.get(), "open");
    });
    VQViewManager::GetInstance()->ShowTaskClear(star + GetCCBAnimationLength(m_pLockNode.get(), "open"));
}

void VQTaskLayer::onReward() {
    // The preview is for a prize still to be earned; once all quests are claimed, the tap does
    // nothing.
    if (!Quests().IsAllClaimed()) VQViewManager::GetInstance()->ShowTaskClearReward();
}

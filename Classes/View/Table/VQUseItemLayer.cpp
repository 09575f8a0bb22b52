/*
 * Sells one table item, or points a player who cannot pay to other ways of getting gold. InitUI
 * picks the item's icon, price and texts and keeps the callback; OnBuy then buys through the
 * current level. Buying or declining ends in PlayDisappearWithCallback, which reports the outcome
 * and closes. After a failed purchase the dialog stays open under the starter pack or the shop,
 * and UpdateVideoOffer runs again when it is back on top.
 */
#include "Classes/View/Table/VQUseItemLayer.h"

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Rounds/VQPokerVegasLevel.h"
#include "Classes/Tables/VQMerchandiseTable.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/VQViewManager.h"

using namespace engine;

namespace {

// In the order of the item constants from VQ_MERCHANDISE_ADD_FLIP on, because Bind pairs names and
// icons by index and InitUI finds the icon by the item's distance from that constant.
constexpr const char* kIconNames[] = {"m_pAddFlipNode", "m_pShuffleNode", "m_pFreeCardNode", "m_pShuffleAllNode"};

VQGameRuntime& Runtime() {
    return *VQGameRuntime::GetInstance();
}

bool IsOfUse(VQ_MERCHANDISE_TYPE item, const VQPokerLevel& level) {
    // The extra flip is limited to Vegas levels, and Buy relies on that when it calls
    // GetAsVegasLevel.
    return level.isInGame && !level.IsFinished() &&
           (item != VQ_MERCHANDISE_ADD_FLIP || level.levelType == VQ_POKER_LEVEL_VEGAS);
}

// False when the player is short of gold.
bool Buy(VQ_MERCHANDISE_TYPE item, VQPokerLevel& level) {
    switch (item) {
        case VQ_MERCHANDISE_ADD_FLIP: return level.GetAsVegasLevel()->BuyAddFlip();
        case VQ_MERCHANDISE_SHUFFLE: return level.BuyShuffleItem();
        case VQ_MERCHANDISE_FREE_CARD: return level.BuyFreeCard();
        default: return level.BuyShuffleAllItem();
    }
}

}  // namespace

void VQUseItemLayer::Bind(VQBindings& bind) {
    for (std::size_t i = 0; i < m_icons.size(); ++i) bind.Member(kIconNames[i], m_icons[i]);
    bind.Member("m_pItemName", m_pItemName);
    bind.Member("m_pItemDesc", m_pItemDesc);
    bind.Member("m_pItemPrice", m_pItemPrice);
    bind.Member("m_pGemNode", m_pGemNode);
    bind.Member("m_pRewardedVideoIcon", m_pRewardedVideoIcon, "RewardedVideoIcon is not added in UI");
    bind.Tap("onBuy", &VQUseItemLayer::OnBuy);
    bind.Tap("onBuyGold", &VQUseItemLayer::onBuyGold);
    bind.Tap("onRewardedVideo", &VQUseItemLayer::onRewardedVideo);
    bind.Tap("onClose", &VQUseItemLayer::OnClose);
}

void VQUseItemLayer::InitUI(VQ_MERCHANDISE_TYPE item, Callback callback) {
    m_item = item;
    m_callback = std::move(callback);
    // at() throws for an item outside the array, so only items that have an icon may be passed.
    displayIcon(m_icons.at(item - VQ_MERCHANDISE_ADD_FLIP).get());
    if (const auto& level = Runtime().GetCurrentLevel()) {
        m_pItemPrice->setString(NumberOnlyTopValue(level->GetItemPrice(item)));
    }
    if (const auto row = Runtime().GetMerchandiseTable()->GetMerchandiseEntry(item)) {
        m_pItemName->setString(row->title);
        m_pItemDesc->setString(row->effect);
    }
    UpdateVideoOffer();
}

void VQUseItemLayer::displayIcon(const Node* icon) {
    for (const Handle<Node>& each : m_icons) each->setVisible(each.get() == icon);
}

// Again after the shop, which may have asked for chips, or after the day's last video.
void VQUseItemLayer::UpdateVideoOffer() {
    if (!VQVersionConfig::s_config.itemDialogVideo) return;
    VQRewardedVideoLogic& videos = *Runtime().GetRewardedVideoLogic();
    m_pRewardedVideoIcon->setVisible(videos.CanSee());
    videos.SetRewardKind(VQRewardedVideoReward::kCrystal);
}

void VQUseItemLayer::InitWithNewRootSize(Size size) {
    VQCCBDialog::InitWithNewRootSize(size);
    CheckGemPosition();
}

void VQUseItemLayer::CheckGemPosition() {
    // The middle of the top edge, worked out from the present size: 640 by 960 gives (320, 960).
    // It has to be set again after each resize.
    m_pGemNode->setPosition({size().width / 2, size().height});
}

void VQUseItemLayer::OnBuy() {
    const auto level = Runtime().GetCurrentLevel();
    if (!level || !IsOfUse(m_item, *level)) return;
    // Lives until the method returns, so it spans the purchase and also the callback or the shop
    // opened after it.
    const VQDBBatch batch;
    if (Buy(m_item, *level)) return PlayDisappearWithCallback(true);

    const VQViewManager& navigator = *VQViewManager::GetInstance();
    if (navigator.canShowStarterPackLayer(VQStarterPackLayer_FromShortOfGolds)) {
        navigator.showStarterPackLayer(VQStarterPackLayer_FromShortOfGolds);
    } else {
        onBuyGold();
    }
}

void VQUseItemLayer::onBuyGold() {
    VQViewManager::GetInstance()->ShowShop(false);
}

void VQUseItemLayer::onRewardedVideo() {
    const auto row = Runtime().GetMerchandiseTable()->GetMerchandiseEntry(m_item);
    Runtime().GetRewardedVideoLogic()->SetTag(row ? row->title : "");
    Runtime().GetRewardedVideoLogic()->Show();
}

void VQUseItemLayer::PlayDisappearWithCallback(bool used) {
    // Emptied before it is called, so a second close, even one from inside the callback, reports
    // nothing more. An unset callback is skipped and the dialog still closes.
    if (const Callback callback = std::exchange(m_callback, nullptr)) callback(used);
    Close();
}

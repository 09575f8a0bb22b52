/*
 * Turns a shop offer or a starter pack into an Order, sends it to the store and credits it on
 * success. Both Buy overloads end in Place, which numbers the order, raises the waiting layer and
 * copies all that the reply needs into the callback. The two static numbers decide which reply may
 * take the waiting layer down.
 */
#include "Classes/View/Dialogs/VQPurchase.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Tables/VQShopTable.h"
#include "Classes/Tables/VQStarterPackTable.h"
#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/VQViewManager.h"

namespace {

constexpr int kNoticeZ = 200000;
constexpr int kNoOrder = 0;

// The Buy overloads fill this by position, so the order of the first four fields matters: with
// chips and gold swapped, a starter pack would still compile but credit the wrong amounts.
struct Order {
    std::string productId;
    float dollars = 0;
    int chips = 0;
    int gold = 0;
    bool bonusUpgrade = false;
    bool starterPack = false;
};

// Incremented before use, so the first order is 1 and 0 stays free for kNoOrder.
int s_lastOrder = kNoOrder;
int s_awaitedOrder = kNoOrder;  // the one for which the waiting layer was raised

void StopAwaiting(int order) {
    // If order 1 is answered late, while order 2 is awaited, the layer stays up for order 2. The
    // first test keeps kNoOrder from matching when nothing is awaited.
    if (order == kNoOrder || order != s_awaitedOrder) return;
    s_awaitedOrder = kNoOrder;
    VQViewManager::GetInstance()->TransactionRaiseOff();
}

int AwaitNewOrder() {
    // The waiting layer may have given up on an earlier order, which must not keep it from showing for this one.
    StopAwaiting(s_awaitedOrder);
    VQViewManager::GetInstance()->TransactionRaiseOn();
    return s_awaitedOrder = ++s_lastOrder;
}

// Amounts of zero are skipped, but the payment and the paid mark are recorded for every order, so
// a bonus upgrade without chips or gold counts as a payment too.
void Credit(const Order& order, int x, int y) {
    VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    VQUserData& profile = *runtime.GetUserData();
    if (order.chips > 0) {
        profile.IncreaseChips(order.chips);
        profile.IncreaseBoughtChips(order.chips);
        VQViewManager::GetInstance()->DeltaViewChips(order.chips, x, y);
    }
    if (order.gold > 0) {
        profile.IncreaseGold(order.gold);
        profile.IncreaseBoughtGold(order.gold);
        VQViewManager::GetInstance()->DeltaViewGold(order.gold, x, y);
    }
    if (order.starterPack) profile.setStarterPackPurchased();
    if (order.bonusUpgrade) profile.IncreaseBoughtBonusTime(1);
    profile.IncreasePayAmount(order.dollars);
    profile.SetIsPaid();
    if (order.bonusUpgrade) runtime.GetRewardLogic()->Upgrade();
    PlayInterfaceSound("7_success");
}

void ShowFailure() {
    engine::Node& root = *VQCCBDialog::GetSceneRoot();
    const auto notice = VQCCBAnimNode::Create("shop/Failed.ccbi");
    root.addChildAt(notice, kNoticeZ);
    PlayInterfaceSound("6_error");
}

void Place(Order order, const engine::Node& from, VQPurchase::Bought bought) {
    if (VQCCBDialog::IsShowWaitingLayer()) return;
    const int number = AwaitNewOrder();
    // Taken now, because the node may be gone when the store replies.
    const engine::Vec2 point = from.worldPosition();
    VQPlatformUtil::Purchase(order.productId, [order, number, point, bought](VQ_PURCHASE_RESULT result) {
        // Comes before the result is looked at, so that every outcome releases the waiting layer.
        // A result that is neither failure nor success then ends without a notice.
        StopAwaiting(number);
        if (result == VQ_PURCHASE_FAILED) ShowFailure();
        if (result != VQ_PURCHASE_SUCCEEDED) return;
        Credit(order, static_cast<int>(point.x), static_cast<int>(point.y));
        if (bought) bought();
    });
}

}  // namespace

void VQPurchase::Buy(const SHOP_OFFER_ENTRY& offer, const engine::Node& from, Bought bought) {
    Order order{offer.productId, offer.GetPriceInDollar()};
    // An offer of 500 chips gives chips 500 and gold 0; for a bonus upgrade both stay 0.
    if (offer.goods == VQ_SHOP_GOODS_CHIPS) order.chips = offer.amount;
    if (offer.goods == VQ_SHOP_GOODS_GOLD) order.gold = offer.amount;
    order.bonusUpgrade = offer.goods == VQ_SHOP_GOODS_BONUS_UPGRADE;
    Place(std::move(order), from, std::move(bought));
}

void VQPurchase::Buy(const StarterPackEntry& pack, const engine::Node& from, Bought bought) {
    Order order{pack.getProductId(), pack.getPriceInDollar(), pack.getChips(), pack.getGolds()};
    order.starterPack = true;
    Place(std::move(order), from, std::move(bought));
}

/*
 * Runs a shop with a chip tab and a gem tab, each a Store that joins its offers to the nodes
 * showing them. AfterCreate fills both and highlights a suggested offer, SelectShop switches
 * pages, and a tap on an offer moves the highlight and starts the purchase. InitWithLastDialog
 * carries the tab and both selections over from an earlier shop.
 */
#include "Classes/View/Dialogs/VQShopLayer.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/View/Dialogs/VQPurchase.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

namespace {

// Counted from 0, so this is the third offer of each tab.
constexpr int kSuggestedOffer = 2;
constexpr const char* kTabSound = "5_switch";

}  // namespace

VQShopLayer::Store::Store(VQShopGoods goods) : offers(VQGameRuntime::GetInstance()->GetShopTable()->GetOffers(goods)) {
    // A wrong count is only logged. HasOffer keeps a short list from being read past its end, and
    // Fill hides the cells left over.
    if (offers.size() != cells.size()) {
        KelLog(KEL_LOG_ERROR, "%s:%d, %s", "VQShopLayer", __LINE__, "IAP item count should be 6");
    }
}

bool VQShopLayer::Store::HasOffer(int index) const {
    // With 4 offers, index 4 is refused even though the tab has a cell for it.
    return index >= 0 && index < VQShopTable::kOffersPerTab && index < static_cast<int>(offers.size());
}

void VQShopLayer::Store::Fill() const {
    for (int i = 0; i < VQShopTable::kOffersPerTab; ++i) {
        cells[i]->setVisible(HasOffer(i));
        if (!HasOffer(i)) continue;
        const SHOP_OFFER_ENTRY& offer = *offers[i];
        counts[i]->setText(std::to_string(offer.amount));
        prices[i]->setText(offer.price);
        oldPrices[i]->setText(offer.originalPrice);
        // Both an empty text and "0" mean that there is no old price to show.
        oldPrices[i]->setVisible(!offer.originalPrice.empty() && offer.originalPrice != "0");
    }
}

void VQShopLayer::Store::Select(int index) {
    if (index == selected || !HasOffer(index)) return;
    selected = index;
    cells[index]->addChild(highlight);
}

VQShopLayer::VQShopLayer() : VQCCBDialog(kRemoveOnDisappear) {}

void VQShopLayer::Bind(VQBindings& bind) {
    bind.Member("m_pBetStore", m_chips.page);
    bind.Member("m_pBtnBet", m_chips.tabButton);
    bind.Member("m_pBetHighLight", m_chips.highlight);
    bind.Members("m_pChipParent%d", m_chips.cells);
    bind.Members("m_pChipCount%d", m_chips.counts);
    bind.Members("m_pChipPrice%d", m_chips.prices);
    bind.Members("m_pChipPriceOrigin%d", m_chips.oldPrices);

    bind.Member("m_pGemStore", m_gems.page);
    bind.Member("m_pBtnGem", m_gems.tabButton);
    bind.Member("m_pGemHighLight", m_gems.highlight);
    bind.Members("m_pGemParent%d", m_gems.cells);
    bind.Members("m_pGemCount%d", m_gems.counts);
    bind.Members("m_pGemPrice%d", m_gems.prices);
    bind.Members("m_pGemPriceOrigin%d", m_gems.oldPrices);

    bind.Member("m_pFirstPurchaseHint", m_pFirstPurchaseHint);
    bind.Member("m_pTestStoreNote", m_pTestStoreNote);

    bind.Tap("onChip", [this] { SelectShop(VQ_SHOP_STATE_CHIP); }).Sound(kTabSound);
    bind.Tap("onGem", [this] { SelectShop(VQ_SHOP_STATE_GEM); }).Sound(kTabSound);
    bind.Tap("onSelectChip", [this](engine::Button& sender) { Buy(m_chips, sender); });
    bind.Tap("onSelectGem", [this](engine::Button& sender) { Buy(m_gems, sender); });
    bind.Tap("onClose", &VQShopLayer::OnClose);
}

void VQShopLayer::AfterCreate() {
    UpdateUI();
    for (Store* store : {&m_gems, &m_chips}) {
        // Takes the highlight from where the layout put it before Select hangs it on a cell. With
        // fewer than three offers, Select returns early and no cell is highlighted.
        store->highlight->detach();
        store->Select(kSuggestedOffer);
    }
    m_pTestStoreNote->setVisible(VQPlatformUtil::IsTestStore());
}

void VQShopLayer::InitWithLastDialog(VQCCBDialog& last) {
    // A cast to a reference throws std::bad_cast when the last dialog is not a shop.
    const auto& shop = dynamic_cast<const VQShopLayer&>(last);
    SelectShop(shop.m_tab);
    // Select ignores an index without an offer, which leaves the suggested one highlighted.
    m_chips.Select(shop.m_chips.selected);
    m_gems.Select(shop.m_gems.selected);
}

void VQShopLayer::UpdateUI() {
    m_gems.Fill();
    m_chips.Fill();
    // A credited purchase marks the player as paid, so the refresh that follows it removes the
    // hint.
    m_pFirstPurchaseHint->setVisible(!VQGameRuntime::GetInstance()->GetUserData()->GetIsPaid());
}

void VQShopLayer::SelectShop(VQ_SHOP_STATE tab) {
    if (tab == m_tab) return;
    m_tab = tab;
    // Any other state is remembered in m_tab, but the pages and buttons stay as they are.
    if (tab != VQ_SHOP_STATE_CHIP && tab != VQ_SHOP_STATE_GEM) return;
    const Store* shown = tab == VQ_SHOP_STATE_CHIP ? &m_chips : &m_gems;
    for (const Store* store : {&m_gems, &m_chips}) {
        store->tabButton->setEnabled(store != shown);
        store->page->setVisible(store == shown);
    }
    shown->page->drawFromNextFrame();  // the first showing of a page paints all that it holds
}

void VQShopLayer::Buy(Store& store, const engine::Button& sender) {
    // Button tags count from 1: tag 3 means index 2, and tag 0 gives -1, which HasOffer refuses.
    const int index = sender.tag() - 1;
    if (!store.HasOffer(index)) return;
    store.Select(index);
    // Captures neither this shop nor the store, since the reply may outlive both. The cast gives
    // null when the top dialog is no shop, and nothing is refreshed then.
    VQPurchase::Buy(*store.offers[index], sender, [] {
        // By now a turn of the device may have put another shop in this one's place.
        if (auto* shop = dynamic_cast<VQShopLayer*>(GetTopDialog())) shop->UpdateUI();
    });
}

void VQShopLayer::OnClose() {
    Close();
    VQViewManager::GetInstance()->ShowRewardedVideoLayer();
}

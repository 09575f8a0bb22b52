// The shop: a tab of chip offers and a tab of crystal offers, sold for money.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Classes/Tables/VQShopTable.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "engine/graphics/Label.h"

// The values are written out as numbers, with NONE as the zero that stands for neither tab.
enum VQ_SHOP_STATE : int { VQ_SHOP_STATE_NONE = 0, VQ_SHOP_STATE_CHIP = 1, VQ_SHOP_STATE_GEM = 2 };

class VQShopLayer : public VQCCBDialog {
public:
    VQShopLayer();

    void SelectShop(VQ_SHOP_STATE tab);
    void UpdateUI();

    void AfterCreate() override;
    void InitWithLastDialog(VQCCBDialog& last) override;

private:
    // These arrays have a fixed length, while `offers` is a vector whose length is set at run
    // time. An index that is valid for a cell need not be valid for an offer, so check it before
    // reading `offers`.
    template <class T>
    using PerOffer = std::array<engine::Handle<T>, VQShopTable::kOffersPerTab>;

    // One tab's page.
    struct Store {
        explicit Store(VQShopGoods goods);

        void Fill() const;
        void Select(int index);
        bool HasOffer(int index) const;

        std::vector<std::shared_ptr<const SHOP_OFFER_ENTRY>> offers;
        // Starts at -1, which is no index into `offers`, so it must not be used as one before an
        // offer has been selected.
        int selected = -1;
        engine::Handle<engine::Node> page;
        engine::Handle<engine::Button> tabButton;
        engine::Handle<engine::Node> highlight;
        PerOffer<engine::Node> cells;
        PerOffer<engine::Label> counts;
        PerOffer<engine::Label> prices;
        PerOffer<engine::Label> oldPrices;
    };

    void Bind(VQBindings& bind) override;
    void Buy(Store& store, const engine::Button& sender);
    void OnClose();

    VQ_SHOP_STATE m_tab = VQ_SHOP_STATE_NONE;
    // The gem page is stocked with the goods that the table calls gold; the two names meet here.
    Store m_gems{VQ_SHOP_GOODS_GOLD};
    Store m_chips{VQ_SHOP_GOODS_CHIPS};
    engine::Handle<engine::Node> m_pFirstPurchaseHint;
    engine::Handle<engine::Node> m_pTestStoreNote;
};

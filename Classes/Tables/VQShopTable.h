// What the shop sells for money on this platform ("shop.json").
#pragma once

#include <vector>

#include "Classes/Tables/VQReadOnlyRow.h"
#include "Classes/Tables/VQTableBase.h"

enum VQShopGoods : int {
    VQ_SHOP_GOODS_CHIPS = 1,
    VQ_SHOP_GOODS_GOLD = 2,
    VQ_SHOP_GOODS_BONUS_UPGRADE = 3,  // a single offer, made by the daily bonus
};

struct SHOP_OFFER_ENTRY : VQReadOnlyRow {
    void Fields(JsonFields& field) override;

    float GetPriceInDollar() const;

    VQShopGoods goods = VQ_SHOP_GOODS_CHIPS;
    int amount = 0;             // chips or gold; days for the bonus upgrade
    std::string price;          // as shown, with its currency sign
    std::string originalPrice;  // before the discount; empty when there is none
    std::string productId;      // the store's name for it
    std::string platform;
};

class VQShopTable : public VQTableBase {
public:
    static constexpr int kOffersPerTab = 6;

    // In the order in which the shop shows them.
    std::vector<std::shared_ptr<const SHOP_OFFER_ENTRY>> GetOffers(VQShopGoods goods) const;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::vector<std::shared_ptr<const SHOP_OFFER_ENTRY>> m_rows;
};

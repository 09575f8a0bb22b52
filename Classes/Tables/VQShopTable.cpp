/*
 * Reads the shop's offers and picks out those of one kind for the running platform.
 */
#include "Classes/Tables/VQShopTable.h"

#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Tables/VQTableRows.h"

void SHOP_OFFER_ENTRY::Fields(JsonFields& field) {
    field("goods", goods);
    table_rows::Amount(field, "amount", amount);
    field("price", price);
    field("original_price", originalPrice);
    field("product_id", productId);
    field("platform", platform);
}

float SHOP_OFFER_ENTRY::GetPriceInDollar() const {
    // The price is kept as display text, so the number is read from it at each call.
    return table_rows::ReadPrice(price);
}

std::vector<std::shared_ptr<const SHOP_OFFER_ENTRY>> VQShopTable::GetOffers(VQShopGoods goods) const {
    return table_rows::Select(m_rows, [goods](const SHOP_OFFER_ENTRY& offer) {
        // The platform is tested here and not while reading, so m_rows holds the offers of the
        // other platforms too.
        return offer.goods == goods && offer.platform == VQPlatformUtil::GetPlatform();
    });
}

bool VQShopTable::Rebuild(const Json::Value& rows) {
    return FromJson(rows, m_rows);
}

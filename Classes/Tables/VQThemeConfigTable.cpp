/*
 * Reads how each desk scheme looks and serves it by scheme. A row takes in its colours and card
 * size through their own Fields, and Length cuts the measures to whole numbers. A look is found by
 * its position in the array, not by eThemeType.
 */
#include "Classes/Tables/VQThemeConfigTable.h"

#include "Classes/BrushCore/Storage/JsonFields.h"

namespace {

// Cards are laid out in whole units.
void Length(JsonFields& field, const char* key, float& member) {
    field(key, member);
    // Cuts toward zero and does not round: 12.7 becomes 12.
    member = std::trunc(member);
}

}  // namespace

void THEME_CONFIG_TABLE_ENTRY::Color::Fields(JsonFields& field) {
    field("r", r);
    field("g", g);
    field("b", b);
}

void THEME_CONFIG_TABLE_ENTRY::Size::Fields(JsonFields& field) {
    Length(field, "width", width);
    Length(field, "height", height);
}

void THEME_CONFIG_TABLE_ENTRY::Fields(JsonFields& field) {
    field("eThemeType", eThemeType);
    field("strMapLayerCCB", strMapLayerCCB);
    field("strMapLayerLandscapeCCB", strMapLayerLandscapeCCB);
    field("strCardCCB", strCardCCB);
    field("strImgPrifix", strImgPrifix);
    field("strEntryCCBClassic", strEntryCCBClassic);
    field("strEntryCCBFair", strEntryCCBFair);
    field("strEntryImg", strEntryImg);
    field("strEntryLandscapeImg", strEntryLandscapeImg);
    field("colorRed", colorRed);
    field("colorBlack", colorBlack);
    // Needs no Length here, as Size::Fields cuts both sides itself.
    field("sizeCard", sizeCard);
    Length(field, "fCardSmallPandding", fCardSmallPandding);
    Length(field, "fCardBigPandding", fCardBigPandding);
    Length(field, "fOpenCardPandding", fOpenCardPandding);
    field("bLableCardValue", bLableCardValue);
    field("bHasPokerMan", bHasPokerMan);
}

Json::Value THEME_CONFIG_TABLE_ENTRY::toJSON() const {
    return Json::objectValue;
}

std::shared_ptr<const THEME_CONFIG_TABLE_ENTRY> VQThemeConfigTable::getThemeConfig(VQDeskSchemeType scheme) const {
    const auto position = static_cast<std::size_t>(scheme);
    // The file must list its rows in the order of the scheme values, without gaps: scheme 2 gets
    // the third row. A negative scheme turns into a huge position and fails the size test.
    return scheme < VQ_DESK_SCHEME_INVALID && position < m_rows.size() ? m_rows[position] : nullptr;
}

Json::Value VQThemeConfigTable::toJSON() const {
    return ToJson(m_rows);
}

bool VQThemeConfigTable::Rebuild(const Json::Value& rows) {
    return FromJson(rows, m_rows);
}

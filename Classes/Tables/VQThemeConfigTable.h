// The look of each desk scheme ("theme_config.json", a resource file outside the archive).
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Tables/VQGameTypes.h"
#include "Classes/Tables/VQSerializableTable.h"

struct THEME_CONFIG_TABLE_ENTRY : JsonRecord {
    void Fields(JsonFields& field) override;
    // An empty object: a look is never stored or sent.
    Json::Value toJSON() const override;

    struct Color {
        void Fields(JsonFields& field);

        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
    };
    struct Size {
        void Fields(JsonFields& field);

        float width = 0;
        float height = 0;
    };

    int eThemeType = 0;
    std::string strMapLayerCCB;  // the card table
    std::string strMapLayerLandscapeCCB;
    std::string strCardCCB;
    std::string strImgPrifix;        // of the suit, rank and court pictures
    std::string strEntryCCBClassic;  // the theme's tile in the classic flavour
    std::string strEntryCCBFair;     // and in the lobby flavour
    std::string strEntryImg;
    std::string strEntryLandscapeImg;
    Color colorRed;
    Color colorBlack;
    Size sizeCard;
    float fCardSmallPandding = 0;  // the step below a face-down card of a column
    float fCardBigPandding = 0;    // below a face-up one
    float fOpenCardPandding = 0;   // between the fanned cards of the waste
    bool bLableCardValue = false;  // the rank is a text, not a picture
    bool bHasPokerMan = false;     // jack, queen and king have figures
};

class VQThemeConfigTable : public VQSerializableTable {
public:
    // Null when the scheme has no look.
    std::shared_ptr<const THEME_CONFIG_TABLE_ENTRY> getThemeConfig(VQDeskSchemeType scheme) const;

    Json::Value toJSON() const override;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::vector<std::shared_ptr<const THEME_CONFIG_TABLE_ENTRY>> m_rows;  // by scheme
};

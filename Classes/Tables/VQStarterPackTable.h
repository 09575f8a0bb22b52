// The one-off pack of chips and gold that a new player is offered on this platform ("starter_pack.json").
#pragma once

#include <map>

#include "Classes/Tables/VQReadOnlyRow.h"
#include "Classes/Tables/VQTableBase.h"

// One offer. The prices are texts that include the currency sign, while chips and gold are numbers
// that Fields checks against being negative. The KEY_ names are the JSON members that Fields
// binds, so changing one changes the file format.
class StarterPackEntry : public VQReadOnlyRow {
public:
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_COOLDOWN_TIME = "cooldown_time";
    static constexpr const char* KEY_OFF_PERCENT = "off_percent";
    static constexpr const char* KEY_CURRENT_PRIZE = "current_prize";
    static constexpr const char* KEY_ORIGINAL_PRIZE = "original_prize";
    static constexpr const char* KEY_CHIPS = "chips";
    static constexpr const char* KEY_GOLDS = "golds";
    static constexpr const char* KEY_PRODUCT_ID = "product_id";
    static constexpr const char* KEY_PLATFORM = "platform";

    // How long the offer stands from its first showing.
    static constexpr int kOfferSeconds = 2 * 60 * 60;

    // Gives a row that can still be filled through Fields; the table hands out only pointers to
    // constant rows.
    static std::shared_ptr<StarterPackEntry> create() { return std::make_shared<StarterPackEntry>(); }

    void Fields(JsonFields& field) override;

    int getId() const { return m_id; }
    int getCoolDownTime() const { return m_coolDownTime; }
    const std::string& getOffPercent() const { return m_offPercent; }
    const std::string& getCurrentPrize() const { return m_currentPrize; }
    const std::string& getOriginalPrize() const { return m_originalPrize; }
    int getChips() const { return m_chips; }
    int getGolds() const { return m_golds; }
    const std::string& getProductId() const { return m_productId; }
    // Compared for exact equality with VQPlatformUtil::GetPlatform() when the table is built, so
    // letter case counts.
    const std::string& getPlatform() const { return m_platform; }
    float getPriceInDollar() const;

private:
    int m_id = 0;
    int m_coolDownTime = 0;
    std::string m_offPercent;
    std::string m_currentPrize;
    std::string m_originalPrize;
    int m_chips = 0;
    int m_golds = 0;
    std::string m_productId;
    std::string m_platform;
};

// Holds offers of the running platform only, so an id that the file gives just for another
// platform finds null.
class VQStarterPackTable : public VQTableBase {
public:
    // Null when there is no such offer.
    std::shared_ptr<const StarterPackEntry> getStarterPackEntry(int id) const;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::map<int, std::shared_ptr<const StarterPackEntry>> m_byId;
};

/*
 * Binds the server-tuned settings and the runtime's tables to JSON keys through one field list,
 * Fields(), which serves reading and writing alike. Init() reads the stored text over the
 * defaults, and AddConfig() lays a login reply over whatever is there by then and stores the
 * result. Nothing is reset before a read, so a partial reply keeps the values of earlier ones. The
 * tables belong to VQGameRuntime, so parsing a configuration here also reaches the tables that the
 * rest of the game uses.
 */
#include "Classes/BrushCore/Player/VQDynConfig.h"

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/IStore.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Tables/VQBetListClassicTable.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/Tables/VQCardFactoryTable.h"
#include "Classes/Tables/VQGameConfigTable.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "Classes/Tables/VQScratcherTable.h"
#include "Classes/Tables/VQTaskRewardTable.h"
#include "Classes/Tables/VQTaskTable.h"
#include "Classes/Tables/VQWheelTable.h"
#include "Classes/Tables/VQWinRateTable.h"
#include "libKelSDK/core/KelLog.h"

namespace {

constexpr int kSpecialBetThreshold = 300000;
// Five times the threshold above. The constructor picks one of the two, and a
// "specialBetThreshold" key replaces either.
constexpr int kClassicSpecialBetThreshold = 1500000;

// The tables are dereferenced on writing as on reading, so Save() needs the runtime and its tables
// just as Init() does.
void TableFields(JsonFields& field) {
    const VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    field("bet_list", *runtime.GetBetListVegasTable());
    field("bet_list_classic", *runtime.GetBetListClassicTable());
    field("wheel", *runtime.GetWheelTable());
    field("card", *runtime.GetCardFactoryTable());
    field("player_level", *runtime.GetPlayerLevelTable());
    field("game_config", *runtime.GetGameConfigTable());
    field("scratcher", *runtime.GetScratcherTable());
    field("task", *runtime.GetTaskTable());
    field("task_reward", *runtime.GetTaskRewardTable());
    field("winrate_group", *runtime.GetWinRateTable());
}

}  // namespace

void VQLoginRewardConfig::Fields(JsonFields& field) {
    // The spelling of this key is part of the stored format; with another one, saved values would
    // no longer be found.
    field("RewardUpgardeDuration", upgradeDuration);
    field("RewardCoolDown", coolDown);
}

// Null keeps the present periods, by default 7 days and 4 hours, and counts as success.
bool VQLoginRewardConfig::Parse(const Json::Value& value) {
    return value.isNull() || JsonRecord::Parse(value);
}

// Pairs the two vectors by position: intervals 30, 60 and counts 2, 5 become {30, 2} and {60, 5}.
// Both must have the same length, which Parse() ensures.
Json::Value VQDynConfig::AdPacing::toJSON() const {
    Json::Value units(Json::arrayValue);
    for (size_t i = 0; i < intervals.size(); ++i) {
        Json::Value& unit = units.append(Json::objectValue);
        unit["interval"] = intervals[i];
        unit["count"] = counts[i];
    }
    return units;
}

bool VQDynConfig::AdPacing::Parse(const Json::Value& units) {
    if (!units.isArray()) return false;
    // Filled apart and moved in at the end, so a bad entry leaves the present pacing whole, even
    // when the two vectors have unequal lengths at that moment.
    AdPacing read;
    for (const Json::Value& unit : units) {
        // An entry that is no object is dropped, and the later ones move up: of three entries with
        // a bad second one, the third becomes unit 1, counted from 0.
        if (!unit.isObject()) continue;
        // A missing number reads as 0, while one that does not fit refuses the whole array.
        if (!FromJson(unit.get("interval", 0), read.intervals.emplace_back())) return false;
        if (!FromJson(unit.get("count", 0), read.counts.emplace_back())) return false;
    }
    *this = std::move(read);
    return true;
}

// Only members can name Private, which keeps construction to this method although make_shared
// needs a public constructor.
std::shared_ptr<VQDynConfig> VQDynConfig::Create() {
    return std::make_shared<VQDynConfig>(Private());
}

// These two defaults depend on the game's version, so they are set here and not in the header.
VQDynConfig::VQDynConfig(Private)
    : JsonStreaming(this),
      m_specialBetThreshold(isGameVersionFairClassic() ? kClassicSpecialBetThreshold : kSpecialBetThreshold),
      m_beginnerProtectEnable(!isBasic()) {}

bool VQDynConfig::Init(IStore* store) {
    m_store = store;
    // The result is not needed: values that do not fit leave their defaults in place, and a null
    // text changes nothing.
    Parse(fromJsonStream(store->Retrive()));
    return true;
}

void VQDynConfig::Save() {
    if (m_store) m_store->Store(this);
}

void VQDynConfig::AddConfig(const Json::Value& config) {
    // Saves whatever this returns, because the values that did fit have already been taken.
    Parse(config);
    Save();
}

Json::Value VQDynConfig::toJSON() const {
    return JsonFields::Write(*this);
}

bool VQDynConfig::Parse(const Json::Value& value) {
    if (value.isNull() || JsonFields::Read(value, *this)) return true;
    KelLog(KEL_LOG_WARNING, "Skipped configuration values that do not fit");
    return false;
}

void VQDynConfig::Fields(JsonFields& field) {
    field("AdInterval", m_adInterval);
    field("AdStartupInterval", m_adStartupInterval);
    field("showAdMinLevel", m_showAdMinLevel);
    field("showAdMinRound", m_showAdMinRound);
    field("loadingAdTimeout", m_loadingAdTimeout);
    field("bannerAdEnabled", m_bannerAdEnabled);
    field("admobFloorMode", m_admobFloorMode);
    field("admobUnits", m_admobUnits);
    field("bannerUnits", m_bannerUnits);
    field("admobParams", m_adPacing);

    field("LoginRewardConfig", m_loginReward);
    field("betRewardRate", m_betRewardRate);
    // Both spellings lead to the same member.
    field.Alias("BetRewardRate", m_betRewardRate);
    field("addOneFlipPriceRate", m_addOneFlipPriceRate);
    field("shufflePriceRate", m_shufflePriceRate);
    field("freeCardPriceRate", m_freeCardPriceRate);
    field("specialBetThreshold", m_specialBetThreshold);
    field("specialBetExpRate", m_specialBetExpRate);

    field("canUseItemInClassicMode", m_canUseItemInClassicMode);
    field("basicLevelInforTop", m_basicLevelInforTop);
    field("addExpEvenNoWin", m_addExpEvenNoWin);

    field("adjustRound", m_adjustRound);
    field("maxSolvable", m_maxSolvable);
    field("minSolvable", m_minSolvable);
    field("solvableFallRate", m_solvableFallRate);
    field("beginnerProtectMaxChips", m_beginnerProtectMaxChips);
    field("beginnerProtectMaxRound1", m_beginnerProtectMaxRound1);
    field("beginnerProtectMaxRound2", m_beginnerProtectMaxRound2);
    field("beginnerProtectCard1", m_beginnerProtectCard1);
    field("beginnerProtectCard2", m_beginnerProtectCard2);
    field("beginnerProtectEnable", m_beginnerProtectEnable);

    TableFields(field);
}

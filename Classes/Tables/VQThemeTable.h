// What the two tables of playable themes share.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "Classes/Tables/VQGameTypes.h"
#include "Classes/Tables/VQSerializableTable.h"

enum VQThemeUnlockCondition : int {
    VQ_THEME_UNLOCK_NONE = 0,
    VQ_THEME_UNLOCK_BY_CRYSTAL = 1,
    VQ_THEME_UNLOCK_BY_LEVEL = 2,
    VQ_THEME_UNLOCK_BY_EITHER = 3,
};

struct THEME_DATA_ENTRY : JsonRecord {
    void Fields(JsonFields& field) override;

    bool IsValid() const { return scheme != VQ_DESK_SCHEME_INVALID && bonusGame != VQ_MIN_GAME_INVALID; }
    bool IsSoldForGold() const {
        return condition == VQ_THEME_UNLOCK_BY_CRYSTAL || condition == VQ_THEME_UNLOCK_BY_EITHER;
    }

    int themeId = 0;
    VQDeskSchemeType scheme = VQ_DESK_SCHEME_INVALID;
    int unlockLevel = 0;
    VQMinGameType bonusGame = VQ_MIN_GAME_NONE;
    int group = 0;
    int minBet = 0;  // the id of the smallest stake
    int order = 0;
    VQThemeUnlockCondition condition = VQ_THEME_UNLOCK_NONE;
    int crystalNeeded = 0;  // the gold price of unlocking it early
    std::string text;
    std::string festivalTitle;
    std::string festivalText;
};

template <typename Entry>
class VQThemeTable : public VQSerializableTable {
public:
    using Row = std::shared_ptr<const Entry>;

    // Null for an unknown id.
    Row GetThemeData(int themeId) const;
    // The themes that open on reaching this level.
    std::vector<Row> GetThemeOfUnlockLevel(int level) const;
    // The one of them with the lowest id, or null.
    Row GetThemeDataFromLevelId(int level) const;
    std::set<int> getCanPlayThemeIdsByLevel(int level) const;
    // The lowest id of a theme with this look, or -1.
    int getIndexFromDeskSchemeType(VQDeskSchemeType scheme) const;
    // Appends every id, ascending.
    void populateThemeIds(std::vector<int>& ids) const;

    Json::Value toJSON() const override;

protected:
    std::map<int, Row> m_byId;
    std::vector<Row> m_inOrder;  // as the screens list them
};

/*
 * Converts between a theme's scheme and its lobby index, and decides whether a theme is unlocked.
 * The two conversions must stay inverse to each other, since isThemeUnlocked turns a scheme into
 * an index and then looks up the row by it.
 */
#include <algorithm>

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQTableLookup.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"

namespace {

// Compared with the tables' own lookup results too, so it must equal what they return for a scheme
// they lack.
constexpr int kNoIndex = -1;

// The lobby numbers its themes by a fixed list. One that the table adds, such as a festival's, goes by its row.
bool IsOutsideFixedList(VQDeskSchemeType scheme) {
    return GetVegasIndexFromTheme(scheme) == 0;
}

}  // namespace

int VQGameRuntime::getIndexFromScheme(bool vegas, VQDeskSchemeType scheme) const {
    int index = kNoIndex;
    if (isGameVersionFairOrigin()) {
        index = GetVegasIndexFromTheme(scheme);
        // The table's row replaces the list's 0: row 12 gives 12. If the table lacks the scheme as
        // well, max(0, -1) keeps 0.
        if (IsOutsideFixedList(scheme)) index = std::max(index, m_themeVegasTable->getIndexFromDeskSchemeType(scheme));
    } else if (isGameVersionFairClassic()) {
        index = vegas ? m_themeVegasTable->getIndexFromDeskSchemeType(scheme)
                      : m_themeClassicTable->getIndexFromDeskSchemeType(scheme);
    }
    // A flavour that is neither of the two above still has kNoIndex here and fails the check.
    VQ_CHECK(index != kNoIndex, "incorrect scheme");
    return index;
}

VQDeskSchemeType VQGameRuntime::getSchemeFromIndex(bool vegas, int index) const {
    VQDeskSchemeType scheme = VQ_DESK_SCHEME_INVALID;
    if (isGameVersionFairOrigin()) {
        const auto row = m_themeVegasTable->GetThemeData(index);
        // A row whose scheme is in the fixed list is passed over, because that theme's index
        // follows the list and not the table.
        scheme = row && IsOutsideFixedList(row->scheme) ? row->scheme : GetThemeFromVegasIndex(index);
    } else if (const auto row = FindTheme(vegas, index)) {
        scheme = row->scheme;
    }
    VQ_CHECK(scheme != VQ_DESK_SCHEME_INVALID, "incorrect index");
    return scheme;
}

bool VQGameRuntime::isVegasScheme(VQDeskSchemeType scheme) const {
    return isGameVersionFairOrigin() || m_themeVegasTable->getIndexFromDeskSchemeType(scheme) != kNoIndex;
}

bool VQGameRuntime::isThemeUnlocked(bool vegas, VQDeskSchemeType scheme) const {
    const auto row = FindTheme(vegas, getIndexFromScheme(vegas, scheme));
    if (!row) return false;
    // The unlock level itself is enough: level 10 opens a theme set to 10. Crystals are a second
    // way in, for the classic flavour only.
    return m_userData->GetCurrentLevel() >= row->unlockLevel ||
           (isGameVersionFairClassic() && m_userData->isSchemeTypeUnlockedByCrystal(scheme));
}

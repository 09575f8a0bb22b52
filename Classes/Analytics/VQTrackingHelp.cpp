/*
 * Turns a player's chips, level or a long text into short labels, reading the stake and theme
 * tables through the runtime singleton, which must have them loaded.
 */
#include "Classes/Analytics/VQTrackingHelp.h"

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Tables/BetEntry.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "libKelSDK/core/KelString.h"

std::string VQTrackingHelp::getLenMax32String(const std::string& text) {
    constexpr size_t kMaxLength = 31;
    // Drops the front and keeps the end: 40 characters lose the first 9.
    return text.size() <= kMaxLength ? text : text.substr(text.size() - kMaxLength);
}

std::string VQTrackingHelp::getBetNameByChip(int64_t chips) {
    const auto& runtime = VQGameRuntime::GetInstance();
    if (chips >= runtime->GetDynConfig()->GetSpecialBetThreshold()) return "Bet_Special";
    const VQBetListVegasTable& stakes = *runtime->GetBetListVegasTable();
    int id = 0;
    for (; id <= stakes.GetMaxId(); ++id) {
        // Stops at the first stake above the chips, which needs stakes that rise with the id;
        // empty ids are skipped. With stakes 100, 200 and 500 at ids 1 to 3, 250 chips stop at 3
        // and give "Bet_2". If none is higher, the loop ends past the last id, which is then the
        // result.
        if (const auto stake = stakes.GetEntry(id); stake && stake->getBetCount() > chips) break;
    }
    return FormatStr("Bet_%d", id - 1);
}

std::string VQTrackingHelp::getCanPlaySchemeNameByLevel(const std::string& kind, int level) {
    const auto& runtime = VQGameRuntime::GetInstance();
    // A set yields its ids in ascending order, so the same themes give the same name. A kind other
    // than the two below leaves it empty and gives plain "Scheme".
    std::set<int> ids;
    if (kind == "classic") ids = runtime->GetThemeClassicTable()->getCanPlayThemeIdsByLevel(level);
    if (kind == "vegas") ids = runtime->GetThemeVegasTable()->getCanPlayThemeIdsByLevel(level);
    std::string name = "Scheme";
    for (const int id : ids) name += FormatStr("_%d", id);
    return name;
}

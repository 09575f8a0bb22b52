/*
 * Picks the Vegas or the classic table from the runtime singleton and passes the id on to it. Both
 * functions dereference the singleton and the table directly, so the runtime must have its tables
 * before either is called.
 */
#include "Classes/BrushCore/Runtime/VQTableLookup.h"

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Tables/VQBetListClassicTable.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"

std::shared_ptr<const THEME_DATA_ENTRY> FindTheme(bool vegas, int themeId) {
    const VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    if (vegas) return runtime.GetThemeVegasTable()->GetThemeData(themeId);
    return runtime.GetThemeClassicTable()->GetThemeData(themeId);
}

std::shared_ptr<const BetEntry> FindStake(bool vegas, int betId) {
    const VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    if (vegas) return runtime.GetBetListVegasTable()->GetEntry(betId);
    return runtime.GetBetListClassicTable()->GetEntry(betId);
}

// The navigator's operations for the classic flavour's home screen.

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeConfigTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/View/Lobby/VQHomeLayer.h"
#include "Classes/View/VQViewManager.h"

namespace {

template <class Table>
void Populate(VQStepScrollNode& carousel, const Table& table, bool vegas, bool landscape) {
    std::vector<int> ids;
    table.populateThemeIds(ids);
    landscape ? VQViewManager::populateLandscapeThemes(carousel, ids, vegas)
              : VQViewManager::populatePortraitThemes(carousel, ids, vegas);
}

}  // namespace

void VQViewManager::ShowHomeLayer() {
    VQCCBDialog::PopAndRemoveTillLevel(0);
    VQCCBDialog::Push<VQHomeLayer>("WorldLayer.ccbi", "WorldLayer_w.ccbi");
}

void VQViewManager::populateClassicThemes(VQStepScrollNode* carousel, bool landscape) {
    Populate(*carousel, *VQGameRuntime::GetInstance()->GetThemeClassicTable(), false, landscape);
}

void VQViewManager::populateVegasThemes(VQStepScrollNode* carousel, bool landscape) {
    Populate(*carousel, *VQGameRuntime::GetInstance()->GetThemeVegasTable(), true, landscape);
}

// Not by createThemeEntry(): a look that both tables use would always give the Vegas theme's tile.
void VQViewManager::populatePortraitThemes(VQStepScrollNode& carousel, const std::vector<int>& ids, bool vegas) {
    const VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    for (const int id : ids) {
        const VQDeskSchemeType scheme = runtime.getSchemeFromIndex(vegas, id);
        const auto look = runtime.GetThemeConfigTable()->getThemeConfig(scheme);
        if (!look || (vegas && scheme == VQHomeLayer::kHolidayScheme)) continue;
        const auto tile = VQCCBAnimNode::Create(look->strEntryCCBClassic).as<VQCCBThemeEntry>();
        if (!tile) continue;
        tile->setData(vegas, id);
        carousel.addStepItem(tile);
    }
}

// A landscape carousel stacks its pages upwards, and the first theme belongs on top.
void VQViewManager::populateLandscapeThemes(VQStepScrollNode& carousel, const std::vector<int>& ids, bool vegas) {
    populatePortraitThemes(carousel, {ids.rbegin(), ids.rend()}, vegas);
}

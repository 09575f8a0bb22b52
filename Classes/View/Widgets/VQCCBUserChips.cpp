/*
 * Sets up the shared counter for chips by filling in its currency.
 */
#include "Classes/View/Widgets/VQCCBUserChips.h"

#include "Classes/View/VQViewManager.h"

VQCCBUserChips::VQCCBUserChips()
    : VQCCBUserAmount(
          {"m_pLabelChips", "gfx/chip.ccbi", "11_chips", VQ_GAME_EVENT_VIEW_CHIPS_ADD, &VQViewManager::GetViewChips}) {}

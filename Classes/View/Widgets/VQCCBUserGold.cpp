/*
 * Supplies the inherited counter with gold's label, layout, sound, event and getter.
 */
#include "Classes/View/Widgets/VQCCBUserGold.h"

#include "Classes/View/VQViewManager.h"

VQCCBUserGold::VQCCBUserGold()
    : VQCCBUserAmount(
          {"m_pLabelGold", "gfx/gold.ccbi", "12_crystal", VQ_GAME_EVENT_VIEW_GOLD_ADD, &VQViewManager::GetViewGold}) {}

/*
 * Builds and draws tiles that are always of the Vegas table, with the unlocked flag taken from the
 * player's level or a crystal purchase. Create picks the layout, and InitEntry picks the matching
 * picture.
 */
#include "Classes/View/Lobby/VQCCBThemeFairEntry.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Tables/VQThemeTable.h"
#include "Classes/View/Widgets/VQTouchActionNode.h"

engine::Handle<VQCCBThemeFairEntry> VQCCBThemeFairEntry::Create(int themeId, bool landscape) {
    const char* layout = landscape ? "lobby/map_entry_w.ccbi" : "lobby/map_entry.ccbi";
    const auto tile = VQCCBAnimNode::Create(layout).as<VQCCBThemeFairEntry>();
    VQ_CHECK(tile, "%s is no theme tile", layout);
    // Must come before setData, which runs InitEntry at once and there chooses the picture by this
    // flag.
    tile->m_landscape = landscape;
    tile->setData(true, themeId);
    return tile;
}

void VQCCBThemeFairEntry::InitEntry() {
    VQ_CHECK(m_pBetFromNode, "No m_pBetFromNode");
    const auto row = Row(true);
    const VQUserData& profile = *VQGameRuntime::GetInstance()->GetUserData();
    m_scheme = row->scheme;
    // A tap on a locked tile offers the theme for gold, so the purchase has to count.
    m_unlocked = profile.GetCurrentLevel() >= row->unlockLevel || profile.isSchemeTypeUnlockedByCrystal(m_scheme);

    ShowTheme(*row, m_landscape);
    ShowStake(true, row->minBet);
    // Reading the button's flag keeps a tile that setEnable switched off from being turned on
    // again when an event redraws it.
    m_pTouchNode->setEnabled(m_unlocked && m_pTouchNode->getButton()->isEnabled());
}

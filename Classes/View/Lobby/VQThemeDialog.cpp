/*
 * Binds a placeholder tile and a description, and swaps the placeholder for a tile made for the
 * given theme.
 */
#include "Classes/View/Lobby/VQThemeDialog.h"

#include "Classes/Tables/VQThemeTable.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/Lobby/VQCCBThemeEntry.h"
#include "Classes/View/VQViewManager.h"

void VQThemeDialog::Bind(VQBindings& bind) {
    bind.Member("m_pDeskScheme", m_pDeskScheme, "control missing");
    bind.Member("m_pDescription", m_pDescription);
    bind.Tap("onClose", &VQThemeDialog::Close);
}

bool VQThemeDialog::initDeskScheme(const THEME_DATA_ENTRY& theme, bool vegas) {
    const auto tile = VQViewManager::GetInstance()->createThemeEntry(theme.scheme);
    if (tile) {
        // A Vegas and a classic theme may share their scheme.
        tile->setData(vegas, theme.themeId);
        tile->setPosition(m_pDeskScheme->position());
        tile->setFit(tile->size());
        // The old tile is the way to the parent and the position, so it is removed only after the
        // new one has taken both over.
        m_pDeskScheme->parent()->addChild(tile);
        m_pDeskScheme->removeFromParent();
        m_pDeskScheme = tile;
    }
    // Applies to whichever tile is held now, so a placeholder that stays is disabled too.
    m_pDeskScheme->unsetUnlockNowVisible();
    m_pDeskScheme->setEnable(false);
    return static_cast<bool>(tile);
}

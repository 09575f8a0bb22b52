/*
 * Fills the dialog with a theme's tile, festival title and festival text, and closes it on onOk.
 */
#include "Classes/View/Lobby/VQUnlockLevelLayer.h"

#include "Classes/BrushCore/Runtime/VQLogError.h"
#include "Classes/Tables/VQThemeTable.h"
#include "Classes/View/Framework/VQLabel.h"

void VQUnlockLevelLayer::Bind(VQBindings& bind) {
    VQThemeDialog::Bind(bind);
    bind.Member("m_pTitle", m_pTitle);
    bind.Tap("onOk", &VQUnlockLevelLayer::Close);
}

void VQUnlockLevelLayer::initUi(const THEME_DATA_ENTRY& theme, bool vegas) {
    // A missing tile is only logged: the placeholder stays and the texts are still set.
    if (!initDeskScheme(theme, vegas)) {
        VQ_LOG_ERROR("VQUnlockLevelLayer::initDeskScheme: incorrect desk scheme entry");
    }
    m_pDescription->setString(theme.festivalText);
    m_pTitle->setString(theme.festivalTitle);
}

#include "Classes/View/Lobby/VQUnlockLevelLayer.h"

#include "Classes/Tables/VQThemeTable.h"
#include "Classes/View/Framework/VQLabel.h"
#include "libKelSDK/core/KelLog.h"

void VQUnlockLevelLayer::Bind(VQBindings& bind) {
    VQThemeDialog::Bind(bind);
    bind.Member("m_pTitle", m_pTitle);
    bind.Tap("onOk", &VQUnlockLevelLayer::Close);
}

void VQUnlockLevelLayer::initUi(const THEME_DATA_ENTRY& theme, bool vegas) {
    if (!initDeskScheme(theme, vegas)) {
        KelLog(KEL_LOG_ERROR, "%s:%d, %s", __func__, __LINE__,
               "VQUnlockLevelLayer::initDeskScheme: incorrect desk scheme entry");
    }
    m_pDescription->setString(theme.festivalText);
    m_pTitle->setString(theme.festivalTitle);
}

/*
 * Shows a theme's tile, text and gold price, and buys the theme on a tap. setData comes first, as
 * it stores the entry from which onUnlock later reads the price and the scheme. A purchase charges
 * the profile, records the scheme, sends the unlock event and leaves the announcement to the
 * navigator.
 */
#include "Classes/View/Lobby/VQUnlockNowLayer.h"

#include "Classes/Analytics/VQTrackingEvents.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQLogError.h"
#include "Classes/Tables/VQThemeTable.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelEventManager.h"

void VQUnlockNowLayer::Bind(VQBindings& bind) {
    VQThemeDialog::Bind(bind);
    bind.Member("m_pUnlockPrice", m_pUnlockPrice);
    bind.Member("m_pUnlockLevelText", m_pUnlockLevelText);
    bind.Member("m_pUnlockLevelNumber", m_pUnlockLevelNumber);
    bind.Tap("onUnlock", &VQUnlockNowLayer::onUnlock);
}

void VQUnlockNowLayer::setData(std::shared_ptr<const THEME_DATA_ENTRY> theme, bool vegas) {
    m_theme = std::move(theme);
    m_vegas = vegas;
    if (!initDeskScheme(*m_theme, vegas)) {
        VQ_LOG_ERROR("VQUnlockNowLayer::initDeskScheme: incorrect desk scheme entry");
    }
    m_pDescription->setString(m_theme->text);
    m_pUnlockPrice->setString(std::to_string(m_theme->crystalNeeded));

    // The level is shown only when it is a second way to the theme; otherwise the dialog offers
    // gold alone.
    const bool alsoByLevel = m_theme->condition == VQ_THEME_UNLOCK_BY_EITHER;
    m_pUnlockLevelText->setVisible(alsoByLevel);
    m_pUnlockLevelNumber->setVisible(alsoByLevel);
    m_pUnlockLevelNumber->setString(std::to_string(m_theme->unlockLevel));
}

VQDeskSchemeType VQUnlockNowLayer::getDeskSchemeType() const {
    return m_theme->scheme;
}

void VQUnlockNowLayer::onUnlock() {
    VQUserData& profile = *VQGameRuntime::GetInstance()->GetUserData();
    VQViewManager& navigator = *VQViewManager::GetInstance();
    const int price = m_theme->crystalNeeded;
    // Nothing has been charged or recorded at this point. At a price of 50, a player with 49 gold
    // is sent to the shop, and one with exactly 50 goes on.
    if (profile.GetGold() < price) return navigator.ShowShop(false);

    Close();
    logBuyUnlockScheme();
    profile.DecreaseGold(price);
    // The counter on screen is moved separately from the profile, so both get the same price.
    navigator.DeltaViewGold(-price);
    profile.insertUnlockSchemeTypesByCrystal(getDeskSchemeType());
    VQGameEvent(VQ_GAME_EVENT_THEME_UNLOCKED).Dispatch();
    // Has to come before showUnlockLayer, since the announcing dialog pops its theme from the
    // navigator when it is pushed.
    navigator.populateUnlockSchemeType({m_vegas, m_theme->themeId});
    navigator.showUnlockLayer();
}

void VQUnlockNowLayer::logBuyUnlockScheme() const {
    KelEventManager::GetInstance()->DispatchEvent(VQUnlockSchemeTrackingEvent(getDeskSchemeType()));
}

// What the lobby, the world map and the home screen share: the counters, the daily bonus and the side buttons.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"
#include "libKelSDK/core/KelEventListener.h"

class VQBonusLayer;
class VQCCBAnimNode;
class VQCCBUserChips;
class VQCCBUserExp;
class VQCCBUserGold;

// The pieces lobby.TopBar and lobby.BottomBar bring all its members. A subclass calls each hook that it overrides.
class VQStartScreen : public VQCCBDialog, public KelEventListener {
public:
    VQStartScreen() : VQCCBDialog(kNoDim) {}

    void AfterCreate() override;
    // Also called when a login ends while the screen is showing.
    void OnLoginSuccess() override { ShowBonusLayer(); }

    // Refreshes the daily-bonus button.
    void ShowBonusLayer();
    bool canShowStarterPackIcon() const;
    void updateStarterPackIcon();
    void UpdateRewardedVideoIcon();

protected:
    // Binds onBuyChips, onBuyGold, onSetting, onTask, onRewardedVideo, onStarterPack and the back key.
    void Bind(VQBindings& bind) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    static void OnSetting();
    static void OfferVideo();
    static void OfferStarterPack();

    engine::Handle<VQBonusLayer> m_pBonusLayer;
    engine::Handle<VQCCBUserExp> m_pUserExp;
    engine::Handle<VQCCBUserChips> m_pUserChips;
    engine::Handle<VQCCBUserGold> m_pUserGold;
    engine::Handle<VQCCBAnimNode> m_pStarterPackIcon;
    engine::Handle<engine::Node> m_pRewardedVideoIcon;
    engine::Handle<engine::Node> m_pButtonSetting;
};

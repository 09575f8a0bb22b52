// The settings of the flavours that are played for chips, with the ways to the rules and to support.
#pragma once

#include <memory>

#include "Classes/View/Framework/VQCCBDialog.h"
#include "engine/graphics/Sprite.h"

class VQSetting;

class VQSettingLayer : public VQCCBDialog {
public:
    VQSettingLayer() : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner) {}

    void InitSetting(std::shared_ptr<VQSetting> setting, bool inGame);
    void UpdateUI();
    // Asks whether to give up the running round and go to the lobby.
    void OnEndGame();

private:
    void Bind(VQBindings& bind) override;
    void onSound();
    void onMusic();
    void onLeftHand();
    void onDraw3();
    void onAnimSpeed();
    void PlayDisappear() { Close(); }

    engine::Handle<engine::Sprite> m_pTickSound;
    engine::Handle<engine::Sprite> m_pTickMusic;
    engine::Handle<engine::Sprite> m_pTickLeftHand;
    engine::Handle<engine::Sprite> m_pTickDraw3;
    engine::Handle<engine::Sprite> m_pTickAnimSpeed;
    engine::Handle<engine::Node> m_pContact;
    std::shared_ptr<VQSetting> m_setting;
};

/*
 * Shows the settings as ticks and flips them on a tap. InitSetting hands over the shared VQSetting
 * and has to come before any switch is tapped, since the handlers use it directly. Each handler
 * changes the setting and then lets UpdateUI redraw the ticks from it. OnEndGame leaves the round
 * by way of the reminder.
 */
#include "Classes/View/Dialogs/VQSettingLayer.h"

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/VQViewManager.h"

void VQSettingLayer::Bind(VQBindings& bind) {
    // The ticks for sound and left hand are required and used without a test; UpdateUI tests the
    // optional ones, which a layout may lack.
    bind.Member("m_pTickSound", m_pTickSound);
    bind.Optional("m_pTickMusic", m_pTickMusic);
    bind.Member("m_pTickLeftHand", m_pTickLeftHand);
    bind.Optional("m_pTickDraw3", m_pTickDraw3);
    bind.Optional("m_pTickAnimSpeed", m_pTickAnimSpeed);
    bind.Optional("m_pContact", m_pContact);

    bind.Tap("onSound", &VQSettingLayer::onSound);
    bind.Tap("onMusic", &VQSettingLayer::onMusic);
    bind.Tap("onLeftHand", &VQSettingLayer::onLeftHand);
    bind.Tap("onDraw3", &VQSettingLayer::onDraw3);
    bind.Tap("onAnimSpeed", &VQSettingLayer::onAnimSpeed);
    bind.Tap("onHowTo", [] { VQViewManager::GetInstance()->ShowHelp(); });
    bind.Tap("onContact", [] { VQGameRuntime::GetInstance()->ContactUS(""); });
    bind.Tap("onClose", &VQSettingLayer::PlayDisappear);
}

void VQSettingLayer::InitSetting(std::shared_ptr<VQSetting> setting, bool /*inGame*/) {
    m_setting = std::move(setting);
    if (m_pContact) m_pContact->setVisible(true);
    UpdateUI();
}

void VQSettingLayer::UpdateUI() {
    if (!m_setting) return;
    m_pTickSound->setVisible(m_setting->sound);
    m_pTickLeftHand->setVisible(m_setting->leftHanded);
    if (m_pTickMusic) m_pTickMusic->setVisible(m_setting->music);
    if (m_pTickDraw3) m_pTickDraw3->setVisible(m_setting->currentClassicDraw3);
    if (m_pTickAnimSpeed) m_pTickAnimSpeed->setVisible(m_setting->animSpeed == VQSetting::kFastAnimSpeed);
}

void VQSettingLayer::onSound() {
    m_setting->SetSoundEnabled(!m_setting->sound);
    UpdateUI();
}

void VQSettingLayer::onMusic() {
    m_setting->SetMusicEnabled(!m_setting->music);
    UpdateUI();
}

void VQSettingLayer::onLeftHand() {
    m_setting->leftHanded = !m_setting->leftHanded;
    m_setting->Save();
    UpdateUI();
    VQViewManager::GetInstance()->GameLayerFlipX();
}

void VQSettingLayer::onDraw3() {
    m_setting->currentClassicDraw3 = !m_setting->currentClassicDraw3;
    m_setting->Save();
    // Without a running round only the setting changes. A running one is told after the change,
    // not before.
    if (const auto& level = VQGameRuntime::GetInstance()->GetCurrentLevel()) level->UpdateDraw();
    UpdateUI();
}

void VQSettingLayer::onAnimSpeed() {
    // Normal becomes fast, and anything else becomes normal.
    const bool wasNormal = m_setting->animSpeed == VQSetting::kNormalAnimSpeed;
    m_setting->animSpeed = wasNormal ? VQSetting::kFastAnimSpeed : VQSetting::kNormalAnimSpeed;
    m_setting->Save();
    UpdateUI();
}

void VQSettingLayer::OnEndGame() {
    // A copy of the shared pointer, which both callbacks capture, so the round stays alive until
    // the player has answered even if the runtime lets go of it.
    const auto level = VQGameRuntime::GetInstance()->GetCurrentLevel();
    // Giving up uses this dialog and is therefore wrapped in WhileOpen. The other callback needs
    // only the level and stays unwrapped, so the round can resume without this dialog.
    const auto giveUp = WhileOpen([this, level] {
        PlayDisappear();
        VQViewManager::GetInstance()->ShowLobbyLayer();
        level->EndGame();
    });
    VQViewManager::GetInstance()->ShowRemind(giveUp, [level] { level->Resume(); });
}

/*
 * Runs the options dialog: a tap on a switch changes a field of VQSetting, saves it and refreshes
 * the knobs, and some taps also tell the table. The switch handlers other than TapAnimSpeed go
 * through Toggle, which first lets the help text claim the tap. UpdateSwitches alone turns
 * settings into knob positions.
 */
#include "Classes/View/Dialogs/VQPokerOptionLayer.h"

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/Dialogs/VQConfirmLayer.h"
#include "Classes/View/Dialogs/VQHelpTextLayer.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Table/VQBasicGameLayer.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelString.h"

using engine::Button;

namespace {

VQSetting& Setting() {
    return *VQGameRuntime::GetInstance()->GetSetting();
}

// Callers test the result for null, so that a switch is still saved when there is no table to
// tell.
VQBasicGameLayer* Table() {
    return VQViewManager::GetInstance()->GetBasicGameLayer();
}

}  // namespace

void VQPokerOptionLayer::Bind(VQBindings& bind) {
    // A layout may leave out some of the switches, as Show() skips a null node. The three nodes
    // bound with Member are used without a test.
    bind.Optional("Draw3Switch", m_draw3.node);
    bind.Optional("SoundSwitch", m_sound.node);
    bind.Optional("TimeModeSwitch", m_timeMode.node);
    bind.Optional("LeftHandSwitch", m_leftHand.node);
    bind.Optional("AnimSpeedSwitch", m_animSpeed.node);
    bind.Optional("VegasSwitch", m_vegas.node);
    bind.Optional("VegasAccumulateSwitch", m_vegasAccumulate.node);
    bind.Member("m_pVegasAccumulate", m_pVegasAccumulate);
    bind.Member("m_pLanguage", m_pLanguage);
    bind.Member("m_pQuitNode", m_pQuitNode);

    bind.Tap("TapDraw3", &VQPokerOptionLayer::TapDraw3).Unguarded();
    // Silent leaves the click to TapSound, which plays it through OnButtonClick.
    bind.Tap("TapSound", &VQPokerOptionLayer::TapSound).Unguarded().Silent();
    bind.Tap("TapTimeMode", &VQPokerOptionLayer::TapTimeMode).Unguarded();
    bind.Tap("TapLeftHand", &VQPokerOptionLayer::TapLeftHand).Unguarded();
    bind.Tap("TapAnimSpeed", &VQPokerOptionLayer::TapAnimSpeed).Unguarded();
    bind.Tap("TapVegas", &VQPokerOptionLayer::TapVegas).Unguarded();
    bind.Tap("TapVegasAccumulate", &VQPokerOptionLayer::TapVegasAccumulate).Unguarded();
    bind.Tap("TapResetVegasAccumulate", &VQPokerOptionLayer::TapResetVegasAccumulate);
    bind.Tap("TapLanguage", [] { VQViewManager::GetInstance()->ShowLanguageLayer(); });
    bind.Tap("Quit", [] { VQViewManager::GetInstance()->showExitLayer(); });
    bind.Tap("Done", &VQPokerOptionLayer::TapDone);
    bind.BackKey(&VQPokerOptionLayer::TapDone);
}

void VQPokerOptionLayer::onEnterFinished() {
    m_pQuitNode->setVisible(true);
    UpdateSwitches();
    TurnToLanguage();
}

// Playing a timeline again would make the knob jump.
void VQPokerOptionLayer::Switch::Show(bool on) {
    // An empty `shown` equals neither true nor false, so the first call for a bound node plays a
    // timeline. After that, Show(true) following Show(true) returns here, while Show(false) plays
    // "off".
    if (!node || shown == on) return;
    shown = on;
    PlayCCBAnimation(node.get(), on ? "on" : "off");
}

void VQPokerOptionLayer::UpdateSwitches() {
    const VQSetting& setting = Setting();
    m_draw3.Show(setting.currentClassicDraw3);
    m_sound.Show(setting.sound);
    m_timeMode.Show(setting.timerMode);
    m_leftHand.Show(setting.leftHanded);
    m_animSpeed.Show(setting.animSpeed == VQSetting::kFastAnimSpeed);
    m_vegas.Show(setting.vegas);
    m_vegasAccumulate.Show(setting.vegasAccumulate);
    // Turning Vegas scoring off hides the accumulate row but leaves its stored value alone.
    m_pVegasAccumulate->setVisible(setting.vegas);
}

void VQPokerOptionLayer::TurnToLanguage() {
    const std::string picture = FormatStr("language/%s.png", Setting().GetLanguage().c_str());
    // Without a picture for the language, the sprite keeps the one it has.
    if (engine::Image::exists(picture)) m_pLanguage->setImage(picture);
}

// `value` refers to a field of the live settings, so flipping it changes the setting itself, and
// Save has to follow the flip. Callers use the result to hold back their own follow-up when
// nothing was changed.
bool VQPokerOptionLayer::Toggle(const Button& sender, const char* tipKey, bool& value) {
    if (VQHelpTextLayer::Show(tipKey, sender)) return false;
    value = !value;
    Setting().Save();
    UpdateSwitches();
    return true;
}

void VQPokerOptionLayer::TapDraw3(Button& sender) {
    // The order of the operands matters: Toggle has to run even without a table, and the table is
    // told only after the setting has changed.
    if (Toggle(sender, "option.draw3", Setting().currentClassicDraw3) && Table()) Table()->DoChangeDrawCount();
}

// The click comes last, so that it is heard when the sound has just been switched on.
void VQPokerOptionLayer::TapSound(Button& sender) {
    if (Toggle(sender, "option.sound", Setting().sound)) Setting().Apply();
    // Reached also when the tap only opened the tip, since the silent binding leaves no other
    // click.
    OnButtonClick(&sender);
}

void VQPokerOptionLayer::TapTimeMode(Button& sender) {
    if (Toggle(sender, "option.timer", Setting().timerMode) && Table()) Table()->ResetTimeMode();
}

void VQPokerOptionLayer::TapLeftHand(Button& sender) {
    if (Toggle(sender, "option.left", Setting().leftHanded) && Table()) Table()->switchBetweenLeftRight();
}

void VQPokerOptionLayer::TapAnimSpeed(Button& sender) {
    // The speed is not a bool, so the steps of Toggle are repeated here. Any speed other than the
    // normal one goes back to normal.
    if (VQHelpTextLayer::Show("option.speed", sender)) return;
    VQSetting& setting = Setting();
    const bool normal = setting.animSpeed == VQSetting::kNormalAnimSpeed;
    setting.animSpeed = normal ? VQSetting::kFastAnimSpeed : VQSetting::kNormalAnimSpeed;
    setting.Save();
    UpdateSwitches();
}

void VQPokerOptionLayer::TapVegas(Button& sender) {
    Toggle(sender, "option.vegas", Setting().vegas);
}

void VQPokerOptionLayer::TapVegasAccumulate(Button& sender) {
    Toggle(sender, "option.vegasAccumulate", Setting().vegasAccumulate);
}

// The score is reset only in the callback given to the confirmation. It captures nothing, so it
// does not depend on this dialog still being open.
void VQPokerOptionLayer::TapResetVegasAccumulate() {
    VQConfirmLayer::Ask("TID_UI_DO YOU REALLY WANT TO RESET VEGAS",
                        [] { VQGameRuntime::GetInstance()->GetUserData()->SetVegasAccumulatedScore(0); });
}

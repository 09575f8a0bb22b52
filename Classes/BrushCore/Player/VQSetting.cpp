/*
 * Loads, stores and applies the player's choices. One field list in VQSettingValues serves both
 * directions, and Parse() fills a separate set of values that replaces the present one only when
 * all of it fits. Loading does not touch the audio: the volumes follow the flags only when Apply()
 * runs, which the two setters do before they save.
 */
#include "Classes/BrushCore/Player/VQSetting.h"

#include "Classes/Audio/VQAudioManager.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/IStore.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Tables/VQStringTable.h"
#include "libKelSDK/core/KelLog.h"

namespace {

// What the keys read as when a stored text lacks them, which is not always what a new player starts with.
VQSettingValues ValuesOfMissingKeys() {
    // A text without "Music" thus reads as music off, though a new player starts with it on.
    // Values not named here keep their initialisers.
    VQSettingValues values;
    values.sound = values.music = values.notify = values.currentDraw3 = values.timerMode = false;
    values.currentBetListIndex = values.currentClassicBetListIndex = 0;
    values.selectVegasType = VQ_VEGAS_THEME_LUCKY;
    return values;
}

}  // namespace

void VQSettingValues::Fields(JsonFields& field) {
    field("Sound", sound);
    field("Music", music);
    field("LeftHanded", leftHanded);
    field("Notify", notify);
    field("WelcomeShown", welcomeShown);
    field("CurrentDraw3", currentDraw3);
    field("CurrentClassicDraw3", currentClassicDraw3);
    field("CurrentBetListIndex", currentBetListIndex);
    field("CurrentClassicBetListIndex", currentClassicBetListIndex);
    field("TimerMode", timerMode);
    field("Vegas", vegas);
    field("vegasAccumulate", vegasAccumulate);
    field("vegasThemeIndex", vegasThemeIndex);
    field("classicThemeIndex", classicThemeIndex);
    field("Language", language);
    field("ShowedTips", showedTips);
    field.Lenient("AnimSpeed", animSpeed);
    field.Lenient("SelectVegasType", selectVegasType);
    // Writing uses only the two Index keys for the scroll positions. On reading, the Percentage
    // keys come second and win: 20 under "VintageLastIndex" and 35 under "VintageLastPercentage"
    // give 35.
    field.Lenient("VintageLastIndex", vintageLastPercentage);
    field.Lenient("BonusLastIndex", bonusLastPercentage);
    if (field.IsReading()) {
        field.Lenient("VintageLastPercentage", vintageLastPercentage);
        field.Lenient("BonusLastPercentage", bonusLastPercentage);
    }
}

std::shared_ptr<VQSetting> VQSetting::Create() {
    return std::make_shared<VQSetting>(Private());
}

bool VQSetting::Init(IStore* store) {
    m_store = store;
    // Held in a variable so that the very text that Parse() refused can be handed back to the
    // store.
    const std::string text = store->Retrive();
    if (!Parse(fromJsonStream(text))) store->KeepDamaged(text);
    return true;
}

void VQSetting::Save() {
    // Without Init() there is no store, as in a clone, and saving does nothing.
    if (m_store) m_store->Store(this);
}

void VQSetting::Apply() {
    VQAudioManager::SetSoundVolume(sound ? 1 : 0);
    VQAudioManager::SetMusicVolume(music ? 1 : 0);
}

void VQSetting::SetSoundEnabled(bool enabled) {
    sound = enabled;
    Apply();
    Save();
}

void VQSetting::SetMusicEnabled(bool enabled) {
    music = enabled;
    Apply();
    Save();
}

// Asking uses up the first time: the flag is set and saved before false is returned, so call this
// only when the welcome is about to be shown.
bool VQSetting::GetWelcomeShown() {
    if (welcomeShown) return true;
    welcomeShown = true;
    Save();
    return false;
}

// Only the device's language is checked against the string table, which must be loaded by then.
std::string VQSetting::GetLanguage() const {
    if (!IsDefaultLanguage()) return language;
    const std::string device = GetCurrentLanguageCode();
    return VQGameRuntime::GetInstance()->GetStringTable()->IsLanguageSupport(device) ? device : "En";
}

// Whatever is not copied keeps a new player's value, and the clone gets no store.
std::shared_ptr<VQSetting> VQSetting::Clone() const {
    auto clone = Create();
    clone->sound = sound;
    clone->leftHanded = leftHanded;
    clone->notify = notify;
    clone->welcomeShown = welcomeShown;
    clone->currentDraw3 = currentDraw3;
    clone->currentBetListIndex = currentBetListIndex;
    clone->animSpeed = animSpeed;
    return clone;
}

Json::Value VQSetting::toJSON() const {
    // The explicit type selects the plain values; deduced, it would be VQSetting itself.
    return JsonFields::Write<VQSettingValues>(*this);
}

bool VQSetting::Parse(const Json::Value& value) {
    // Starts from the missing-key values and not from the present ones, so a parsed text replaces
    // every setting.
    VQSettingValues values = ValuesOfMissingKeys();
    if (!FromJson(value, values)) {
        KelLog(KEL_LOG_ERROR, "Invalid json value for VQSetting!");
        return false;
    }
    // Assigns the base part alone, which leaves the store pointer as it is.
    VQSettingValues::operator=(std::move(values));
    return true;
}

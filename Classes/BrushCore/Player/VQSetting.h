// The player's choices, stored as one row of the database.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "Classes/BrushCore/Storage/JsonStreaming.h"
#include "Classes/Tables/VQGameTypes.h"

class IStore;

// The screens read and write these directly, and call Save() after a change.
struct VQSettingValues {
    static constexpr int kNormalAnimSpeed = 1;
    static constexpr int kFastAnimSpeed = 2;
    static constexpr int kNoListPosition = -1;
    static constexpr const char* kDefaultLanguage = "default";

    bool sound = true;
    bool music = true;
    bool leftHanded = false;
    bool notify = true;
    bool welcomeShown = false;
    int currentBetListIndex = 1;
    int currentClassicBetListIndex = 1;
    bool currentDraw3 = true;  // Vegas and basic games
    bool currentClassicDraw3 = false;
    bool timerMode = true;         // basic game: timed scoring
    bool vegas = false;            // basic game: Vegas scoring
    bool vegasAccumulate = false;  // basic game: carry the Vegas score over
    int vegasThemeIndex = 0;
    int classicThemeIndex = 0;
    int animSpeed = kNormalAnimSpeed;
    int vintageLastPercentage = kNoListPosition;  // scroll positions of the lobby's two lists, 0..100
    int bonusLastPercentage = kNoListPosition;
    VQVegasThemeType selectVegasType = VQ_VEGAS_THEME_VEGAS;
    std::string language = kDefaultLanguage;
    std::set<std::string> showedTips;

    void Fields(JsonFields& field);
};

class VQSetting : public VQSettingValues,
                  public IJsonSerializable,
                  public JsonStreaming,
                  public std::enable_shared_from_this<VQSetting> {
    struct Private {};

public:
    static std::shared_ptr<VQSetting> Create();
    explicit VQSetting(Private) : JsonStreaming(this) {}

    // Reads the store, which must outlive this object. A damaged text is kept aside and the defaults apply.
    bool Init(IStore* store);
    void Save();
    // Sets the volumes from the sound and music flags.
    void Apply();

    // These apply and save.
    void SetSoundEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);

    // False only the first time that it is asked.
    bool GetWelcomeShown();

    bool IsDefaultLanguage() const { return language == kDefaultLanguage; }
    // The chosen language, or else the device's if the game has it, or else English.
    std::string GetLanguage() const;

    // Copies only sound, hand, notify, welcome, draw three, stake and animation speed.
    std::shared_ptr<VQSetting> Clone() const;

    Json::Value toJSON() const override;
    // All or nothing.
    bool Parse(const Json::Value& value) override;

private:
    IStore* m_store = nullptr;
};

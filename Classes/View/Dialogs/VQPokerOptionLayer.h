// The options of the basic table: a switch for each setting, the language, and the way out of the game.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"
#include "engine/graphics/Sprite.h"

class VQPokerOptionLayer : public VQCCBDialog {
public:
    VQPokerOptionLayer() : VQCCBDialog(kPortraitBanner | kLandscapeBanner) {}

    void OnResumeTop() override { TurnToLanguage(); }

private:
    void Bind(VQBindings& bind) override;
    void onEnterFinished() override;
    void UpdateSwitches();
    void TurnToLanguage();

    // False when the press only opened the switch's tip.
    bool Toggle(const engine::Button& sender, const char* tipKey, bool& value);
    void TapDraw3(engine::Button& sender);
    void TapSound(engine::Button& sender);
    void TapTimeMode(engine::Button& sender);
    void TapLeftHand(engine::Button& sender);
    void TapAnimSpeed(engine::Button& sender);
    void TapVegas(engine::Button& sender);
    void TapVegasAccumulate(engine::Button& sender);
    void TapResetVegasAccumulate();
    void TapDone() { RemoveFromParentAndCache(); }

    struct Switch {
        engine::Handle<engine::Node> node;
        std::optional<bool> shown;

        void Show(bool on);
    };

    Switch m_draw3;
    Switch m_sound;
    Switch m_timeMode;
    Switch m_leftHand;
    Switch m_animSpeed;
    Switch m_vegas;
    Switch m_vegasAccumulate;
    engine::Handle<engine::Node> m_pVegasAccumulate;
    engine::Handle<engine::Sprite> m_pLanguage;
    engine::Handle<engine::Node> m_pQuitNode;
};

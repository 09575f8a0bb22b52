// The classic flavour's start screen: a carousel of Vegas themes, one of classic themes, the holiday theme and quests.
#pragma once

#include "Classes/View/Lobby/VQCCBThemeEntry.h"
#include "Classes/View/Lobby/VQStartScreen.h"
#include "Classes/View/Lobby/VQThemeCarousel.h"

class VQHomeLayer : public VQStartScreen {
public:
    // It has a button of its own and no place in the carousel.
    static constexpr VQDeskSchemeType kHolidayScheme = VQ_DESK_SCHEME_HALLOWEEN;

    void AfterCreate() override;
    void AutoTest() override;

private:
    void Bind(VQBindings& bind) override;
    void update(float dt) override;
    void onExit() override;

    void populateVegasThemes(bool landscape);
    void populateClassicThemes(bool landscape);
    void reattachButtons();
    static void reattachButton(engine::Node& node);
    void doAfterCreate();

    void UpdateTaskIcon();
    void UpdateHolidayIcon();
    void updateArrowState();
    void SaveSetting();
    void onHoliday();

    VQThemeCarousel m_vegas;
    VQThemeCarousel m_classic;
    engine::Handle<VQCCBAnimNode> m_pVegas;
    engine::Handle<VQCCBThemeEntry> m_firstVegasTile;
    engine::Handle<engine::Node> m_pHolidayLock;
    engine::Handle<engine::Node> m_pTaskNode;
    engine::Handle<engine::Node> m_pTaskOn;
    engine::Handle<engine::Node> m_pTaskOff;
    engine::Handle<engine::Node> m_pTaskClear;
};

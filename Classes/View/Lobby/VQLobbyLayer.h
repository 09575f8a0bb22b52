// The lobby flavour's start screen: two tabs of Vegas themes, as a list in portrait and as pages in landscape.
#pragma once

#include "Classes/Tables/VQGameTypes.h"
#include "Classes/View/Lobby/VQStartScreen.h"

class ScrollView;

class VQLobbyLayer : public VQStartScreen {
public:
    // The chosen tab is marked by its button being disabled.
    void SelectType(VQVegasThemeType type);
    // Stores how far each tab is scrolled.
    void SaveEntryIndex();

    void AfterCreate() override;
    void OnEnableInput(bool enabled) override;

protected:
    void Bind(VQBindings& bind) override;
    void onEnter() override;
    void onExit() override;
    void onResized() override;
    void update(float dt) override;

private:
    void InitEntries();
    void InitTab(ScrollView& view, VQVegasThemeType type) const;
    void InitPositions();
    void NotePositions() const;
    void OnTab(VQVegasThemeType type);

    engine::Handle<ScrollView> m_pVintageNode;
    engine::Handle<ScrollView> m_pBonusNode;
    engine::Handle<engine::Button> m_pVintageButton;
    engine::Handle<engine::Button> m_pBonusButton;
};

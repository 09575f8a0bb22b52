// A start screen with one vertical map of the themes that have a bonus game.
#pragma once

#include "Classes/View/Lobby/VQStartScreen.h"

class VQWorldLayer : public VQStartScreen {
public:
    void PlayFadeIn() { PlayAnimation(kDefaultTimeline); }

    void AfterCreate() override;
    void AutoTest() override;

protected:
    void Bind(VQBindings& bind) override;

private:
    void InitEntries();
    void OnBackKey();

    engine::Handle<engine::Node> m_pContainerNode;
    engine::Handle<engine::Node> m_pMapNode;
    engine::Handle<engine::Node> m_pLockPharaoh;
    engine::Handle<engine::Node> m_pLockGarden;
};

// Covers everything and swallows all touches while the game waits for the store or the server.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQWaitingLayer : public VQCCBDialog {
public:
    VQWaitingLayer();

    void Show();
    void Hide();
    // Gives up a showing that has lasted too long.
    void CountVisibleTime(float dt);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    // Hidden again, now that it has its spinner.
    void AfterCreate() override { Hide(); }

private:
    float m_visibleTime = 0;
};

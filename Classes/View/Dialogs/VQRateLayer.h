// Asks the player to rate the game in the store.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQRateLayer : public VQCCBDialog {
public:
    VQRateLayer() : VQCCBDialog(kRemoveOnDisappear) {}

    // Runs with true once either button has closed the prompt.
    void SetShowRateCloseCallback(std::function<void(bool shown)> callback) { m_onClosed = std::move(callback); }

private:
    void Bind(VQBindings& bind) override;
    void onRate();
    void onClose();
    void CloseMe();

    std::function<void(bool)> m_onClosed;
};

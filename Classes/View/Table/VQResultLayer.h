// What the dialogs that show won chips share: closing by way of an interstitial, and the counters counting up.
#pragma once

#include <cstdint>

#include "Classes/View/Framework/VQCCBDialog.h"

// The profile has been credited already.
class VQResultLayer : public VQCCBDialog {
public:
    void AutoTest() override;

protected:
    explicit VQResultLayer(unsigned traits = 0) : VQCCBDialog(traits | kRemoveOnDisappear) {}

    void OnCollect() { CloseMe(); }
    void CloseMe();
    virtual void CloseLayer() = 0;
    // Closes, lets the winnings fly from these nodes and announces the end of the round.
    void HandOver(std::int64_t chips, const engine::Node& chipsFrom, const engine::Node& expFrom);

private:
    void OnPopStack() override;

    bool m_closing = false;
    bool m_handedOver = false;
};

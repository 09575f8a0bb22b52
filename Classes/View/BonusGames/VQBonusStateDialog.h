// A daily-bonus dialog that stays open from the countdown to the claim, with a timeline for each state.
#pragma once

#include "Classes/View/BonusGames/VQBonusDialog.h"

enum class BonusCollectLayerState { None, Count, CountWithUpgrade, Claim, ClaimWithUpgrade, Offline };

class VQBonusStateDialog : public VQBonusDialog {
protected:
    using VQBonusDialog::VQBonusDialog;

    void Bind(VQBindings& bind) override;
    void OnPushStack() override;
    void Refresh() override;
    void closeImplementation() override;

    virtual BonusCollectLayerState GetWantedState() const = 0;
    virtual void UpdateBounsValue() = 0;

private:
    void TweenToState(BonusCollectLayerState state);

    BonusCollectLayerState m_state = BonusCollectLayerState::None;
    engine::Handle<VQLabel> m_pLableNextCoolDown;
    engine::Handle<VQLabel> m_pLeftDay;
};

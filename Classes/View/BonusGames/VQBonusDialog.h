// The base of the daily bonus's dialogs: the amounts on offer, the claim, and an update for as long as they are open.
#pragma once

#include "Classes/View/BonusGames/VQDailyBonus.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQLabel.h"

class VQBonusDialog : public VQCCBDialog {
protected:
    // The labels "m_pLabel<kind>Chips" and "m_pLabel<kind>Gems".
    struct AmountLabels {
        void Bind(VQBindings& bind, const std::string& kind);
        void Show(VQDailyBonus::Amounts amounts, int times = 1) const;

        engine::Handle<VQLabel> chips;
        engine::Handle<VQLabel> gems;
    };

    using VQCCBDialog::VQCCBDialog;

    void Bind(VQBindings& bind) override;
    // Adds the button that claims, and the one that presents the upgrade.
    void BindClaim(VQBindings& bind);
    void BindUpgrade(VQBindings& bind);

    void OnPushStack() override;
    void OnPopStack() override { setUpdateEnabled(false); }
    // Runs at the opening and in every frame after it.
    virtual void Refresh() = 0;
    virtual void closeImplementation() { Close(); }
    // Puts that dialog in the place of all but the bottom screen. This one must not be used afterwards.
    void GiveWayTo(const char* layout);

    void update(float) override { Refresh(); }

    AmountLabels m_normal;

private:
    void OnClaim();

    engine::Handle<engine::Node> m_pChipNode;
    engine::Handle<engine::Node> m_pGemNode;
};

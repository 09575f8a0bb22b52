// What the Vegas and the classic bet screen share: a selector, and the rules for playing and for closing.
#pragma once

#include "Classes/Tables/VQGameTypes.h"
#include "Classes/View/Framework/VQCCBDialog.h"

class BetEntry;
class VQCCBBetSelectBase;

class VQBetScreen : public VQCCBDialog {
public:
    void InitInfo(VQDeskSchemeType scheme, int themeId, bool fromIcon);
    void EnableBetCircle();

    void InitWithLastDialog(VQCCBDialog& last) override;
    void OnEnableInput(bool enabled) override;
    void OnResumeTop() override;

protected:
    explicit VQBetScreen(bool vegas) : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner), m_vegas(vegas) {}

    void Bind(VQBindings& bind) override;
    void OnPlay();
    // The player can afford the stake, and the screen has closed.
    virtual void StartGame(const BetEntry& stake) = 0;

    VQDeskSchemeType m_scheme = VQ_DESK_SCHEME_INVALID;
    int m_themeId = 0;
    bool m_fromIcon = false;

private:
    static constexpr float kPrepareTableSeconds = 0.3f;

    void OnClose();
    void closeImpl() { Close(); }
    void OfferChips();

    const bool m_vegas;
    engine::Handle<VQCCBBetSelectBase> m_pBetCircle;
};

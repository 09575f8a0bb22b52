// What the wheel and the scratch card share: the win that they multiply, a further go for gold, and the one payout.
#pragma once

#include <cstdint>
#include <memory>

#include "Classes/Tables/VQGameTypes.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQLabel.h"
#include "engine/actions/Action.h"

class VQPokerLevel;

class VQBonusGameLayer : public VQCCBDialog {
protected:
    VQBonusGameLayer() : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner) {}

    static bool OffersSpinAgain();

    void Bind(VQBindings& bind) override;
    void AfterCreate() override;
    void InitWithLastDialog(VQCCBDialog& last) override;
    void OnPopStack() override;

    // The game is played for the round that has just ended.
    void InitGame(VQMinGameType type, std::int64_t baseWin);
    int GetGroup() const { return m_group; }
    std::int64_t GetBaseWin() const { return m_baseWin; }
    std::int64_t GetTotalWin() const;
    std::int64_t GetSpinAgainPrice() const;

    // Takes the shown win from the base to the total.
    engine::Handle<engine::Action> CountUp(float seconds);
    enum class Going { Quietly, WithClick };
    // The result has been seen: goes on by itself where it can, with the button's click or without, and else leaves
    // that to the player.
    void Conclude(Going going);
    void ShowButtons();

    virtual int GetMultiplier() const = 0;
    virtual bool HasResult() const = 0;
    virtual void ShowWin(std::int64_t chips) = 0;
    // A further go has been paid for.
    virtual void PlayAgain() = 0;

    engine::Handle<VQLabel> m_pLabelSpinAgainPrice;

private:
    void OnSpinAgain();
    void OnContinue();
    void FadeOut() { Close(); }

    // Let go of when it is paid.
    std::shared_ptr<VQPokerLevel> m_round;
    int m_group = -1;
    std::int64_t m_baseWin = 0;
    engine::Handle<engine::Node> m_pSpinAgainButton;
    engine::Handle<engine::Node> m_pContinueButton;
};

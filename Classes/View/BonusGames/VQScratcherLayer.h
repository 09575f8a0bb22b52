// The scratch card, whose cells that match a lucky number add up to the multiplier of a won round.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "Classes/Tables/VQScratcherTable.h"
#include "Classes/View/BonusGames/VQBonusGameLayer.h"
#include "Classes/View/BonusGames/VQScratcherLogic.h"
#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "engine/graphics/ParticleSystem.h"

// Holds one card with its progress: the drawn row, the numbers laid out for it and which cells are
// uncovered. Strokes and taps both end in onScratchTip, and DoScratch finishes the card. Because
// the whole state is kept here apart from the nodes, InitWithLastDialog can carry a card over into
// a newly loaded dialog.
class VQScratcherLayer : public VQBonusGameLayer {
public:
    void InitScratcher(std::int64_t baseWin, bool start);

    void AutoTest() override;

    // No new stroke is taken once the card is done. One begun earlier still sends its moves, which
    // then find all cells revealed.
    bool onTouchBegan(const engine::Touch&) override { return !m_done; }
    void onTouchMoved(const engine::Touch& touch) override { selectScratch(touch); }
    void onTouchEnded(const engine::Touch& touch) override { selectScratch(touch); }

private:
    static constexpr int kCellCount = VQScratcherLogic::kCellCount;

    void Bind(VQBindings& bind) override;
    void AfterCreate() override;
    void InitWithLastDialog(VQCCBDialog& last) override;

    // The cells may add up to less than this. It is 1 as long as nothing has been drawn.
    int GetMultiplier() const override { return m_drawn ? m_drawn->multiplier : 1; }
    // True from the start of DoScratch, while the stars are still to fly.
    bool HasResult() const override { return m_done; }
    void ShowWin(std::int64_t chips) override;
    void PlayAgain() override;

    void RandomScratcher();
    void InitUI();
    void SetDone(bool done);
    void ShowMultiplier(int multiplier);

    engine::Button& ButtonOf(int cell) const;
    bool IsWinning(int cell) const;
    // In the space of the effects.
    engine::Vec2 CenterOf(const engine::Node& node) const;

    void selectScratch(const engine::Touch& touch);
    void onScratchTip(engine::Button& button);
    void DoScratch();
    void Reveal(int cell);
    engine::Handle<engine::Action> GetLuckSelectAction(int cell);
    void Circle(int cell);
    // These two return the seconds until they are over.
    float RevealTheRest();
    float FlyStars(float start);
    void FlyStar(int cell, float start, int totalOnLanding);

    // Shared ownership keeps the row alive for as long as the card refers to it.
    std::shared_ptr<const SCRATCHER_ENTRY> m_drawn;
    std::vector<int> m_luckyNumbers;
    std::vector<int> m_cellNumbers;
    std::bitset<kCellCount> m_revealed;
    bool m_done = false;

    // Holds the circles, the stars and the timers of one card.
    engine::Handle<engine::Node> m_effects;
    engine::Handle<engine::Node> m_pRootNode;
    engine::Handle<engine::Node> m_pScratchNode;
    engine::Handle<engine::ParticleSystem> m_pHeadParticle;
    engine::Handle<VQLabel> m_pStartCoin;
    engine::Handle<VQLabel> m_pMultValue;
    engine::Handle<VQLabel> m_pMaxMult;
    std::array<engine::Handle<VQLabel>, VQScratcherLogic::kLuckyCount> m_pLuckNumbers;
    std::array<engine::Handle<VQCCBAnimNode>, kCellCount> m_pCells;
};

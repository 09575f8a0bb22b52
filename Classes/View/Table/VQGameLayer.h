// The table of the rounds played for chips: it adds the heads-up display, the items and the collect-all button.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Classes/View/Table/VQGameLayerBase.h"

class VQCollectAllLayer;

class VQGameLayer : public VQGameLayerBase {
public:
    // ---- The display and the end of the round (VQGameLayer.cpp)

    void AfterCreate() override;
    void InitGameLayer(std::shared_ptr<VQPokerLevel> level) override;
    void InitWithLastDialog(VQCCBDialog& last) override;
    void EndGameCallBack() override;
    void UpdateAutoCompleteButton() override;
    void AutoTest() override;

    VQGameLayer* CoreView() { return this; }
    // Returns the seconds that the banner is given.
    float ShowAllClear();
    // Asks whether to give the round up.
    void EndGame();

    // ---- Items that the round has already applied (VQGameLayerItems.cpp)

    void DoAddFlip();
    void DoShuffle(const std::vector<VQPokerMoveStep>& moves);
    void DoReShuffle(const std::vector<VQPokerMoveStep>& moves);
    void DoFreeCardStep(const VQPokerMoveStep& move);
    // An item's flight starts from cards at rest.
    using VQGameLayerBase::SettleCards;

protected:
    void Bind(VQBindings& bind) override;
    void update(float dt) override;
    void AfterMove(float seconds, const VQPokerMoveBase& move) override { PlayChipChangeEffect(seconds, move); }
    bool TryFlip() override;

private:
    bool IsVegas() const;
    void BindPlayButton(VQBindings& bind, const std::string& selector, void (VQGameLayer::*handler)());
    void OnUndo();
    void OnHint() { DoHint(); }
    void OnSetting();
    void OnEndGame() { EndGame(); }
    void UpdateDisplay();
    void UpdateFlipsLeft(int flips);

    void UpdateEarnChips();
    void ShowEarnChips(std::int64_t chips);
    void CountEarnChipsUp();
    void PlayChipChangeEffect(float delay, const VQPokerMoveBase& move);
    void PlayFlyChipsEffect(float delay, VQPokerListPosition pile);

    void OnAddFlip();
    void OnShuffle();
    void OnFreeCard() { OfferItem(VQ_MERCHANDISE_FREE_CARD); }
    void OnReShuffle();
    void OfferItem(VQ_MERCHANDISE_TYPE item);
    void PlayAddFlipEffect(float delay);
    void PlayStockEffect(const std::string& layout, float delay);
    VQPokerCardView& ViewOf(const VQPokerMoveStep& move) const;

    engine::Handle<VQLabel> m_pTimeLabel;
    engine::Handle<VQLabel> m_pLeftMove;
    engine::Handle<VQLabel> m_pScoreLabel;
    engine::Handle<VQLabel> m_pWinChipsLabel;
    engine::Handle<VQLabel> m_pFlipLeftLabel;
    engine::Handle<VQLabel> m_pFlipLeftLabel1;
    std::array<engine::Handle<VQLabel>, VQ_MERCHANDISE_SHUFFLE_ALL> m_priceLabels;  // by item, from 1
    engine::Handle<engine::Button> m_pHintButton;
    engine::Handle<engine::Button> m_pUndoButton;
    engine::Handle<engine::Button> m_pReShuffleButton;
    engine::Handle<engine::Node> m_pItemNode;
    engine::Handle<engine::Node> m_pAddFlipNode;
    engine::Handle<engine::Node> m_pBetScoreNode;
    engine::Handle<engine::Node> m_pClassicScoreNode;
    engine::Handle<engine::Node> m_pFlipNode;
    engine::Handle<VQCollectAllLayer> m_collectAll;
    std::int64_t m_shownChips = 0;
    std::optional<int> m_shownFlips;
};

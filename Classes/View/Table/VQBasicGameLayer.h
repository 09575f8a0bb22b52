// The table of a basic game: no chips and no items, but a tool bar and a new deal whenever the player likes.
#pragma once

#include "Classes/View/Table/VQGameLayerBase.h"

class VQLabel;
class VQPokerBarLayer;

class VQBasicGameLayer : public VQGameLayerBase {
public:
    VQBasicGameLayer();
    ~VQBasicGameLayer() override;

    // Each gives up the round and deals, once the rate prompt or an ad has had its turn.
    void DoNewGame();
    void DoReplay();
    void DoWinningDeal();

    // The timer setting has changed.
    void ResetTimeMode();
    void ShowDebugInfo(const std::string& text);

    void AfterCreate() override;
    void InitWithLastDialog(VQCCBDialog& last) override;
    void EndGameCallBack() override;
    void UpdateAutoCompleteButton() override;
    void onBackKey() override;

private:
    using Start = void (VQPokerLevel::*)();

    static void DealAfterAd(const char* placement, Start start);
    static void DealNow(Start start);

    void Bind(VQBindings& bind) override;
    void update(float dt) override;
    void AfterInitPoker(bool deal) override;
    void AfterMove(float seconds, const VQPokerMoveBase& move) override;
    bool TryFlip() override;
    void TouchDesk(const engine::Touch& touch) override;
    void ShowPassRate();

    engine::Handle<VQPokerBarLayer> m_pBottomBarNode;
    engine::Handle<engine::Node> m_pTopBarNode;
    engine::Handle<engine::Node> m_pCloseO;  // the stock may be turned again
    engine::Handle<engine::Node> m_pCloseX;  // it may not
    engine::Handle<VQLabel> m_pDebugLabel;
};

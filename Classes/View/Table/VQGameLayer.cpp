/*
 * Drives the table of a classic or Vegas round. InitGameLayer sets the prices and shows the nodes
 * that fit the level's type; from then on update refreshes time, moves, buttons, score and flips
 * from the level. The chips won go another way: they change on a move to or from a final pile, and
 * count up when a flying chip has landed. At the end EndGameCallBack detaches the table from the
 * logic, opens the start screen and, two async calls later, lets the base class end the level.
 */
#include "Classes/View/Table/VQGameLayer.h"

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Rounds/VQPokerClassicLevel.h"
#include "Classes/Rounds/VQPokerVegasLevel.h"
#include "Classes/Tables/BetEntry.h"
#include "Classes/View/Framework/VQActions.h"
#include "Classes/View/Framework/VQCCBControl.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Table/VQAllClearedLayer.h"
#include "Classes/View/Table/VQCollectAllLayer.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelEngineAdapter.h"
#include "libKelSDK/core/KelString.h"

using namespace engine;

namespace {

// The order must follow the merchandise values from VQ_MERCHANDISE_ADD_FLIP up, because
// InitGameLayer prices label i as ADD_FLIP + i. The list must also be at least as long as
// m_priceLabels, whose size bounds the loop in Bind.
constexpr const char* kPriceLabelNames[] = {"m_pAddFlipCostLabel", "m_pShuffleCostLabel", "m_pFreeCardCostLabel",
                                            "m_pShuffleAllCostLabel"};

}  // namespace

void VQGameLayer::Bind(VQBindings& bind) {
    VQGameLayerBase::Bind(bind);
    bind.Member("m_pTimeLabel", m_pTimeLabel);
    bind.Member("m_pLeftMove", m_pLeftMove);
    bind.Member("m_pScoreLabel", m_pScoreLabel);
    bind.Member("m_pWinChipsLabel", m_pWinChipsLabel);
    bind.Member("m_pFlipLeftLabel", m_pFlipLeftLabel);
    bind.Member("m_pFlipLeftLabel1", m_pFlipLeftLabel1);
    bind.Member("m_pHintButton", m_pHintButton);
    bind.Member("m_pUndoButton", m_pUndoButton);
    bind.Member("m_pReShuffleButton", m_pReShuffleButton);
    bind.Member("m_pItemNode", m_pItemNode);
    bind.Member("m_pAddFlipNode", m_pAddFlipNode);
    bind.Member("m_pBetScoreNode", m_pBetScoreNode);
    bind.Member("m_pClassicScoreNode", m_pClassicScoreNode);
    bind.Member("m_pFlipNode", m_pFlipNode);
    for (std::size_t i = 0; i < m_priceLabels.size(); ++i) bind.Optional(kPriceLabelNames[i], m_priceLabels[i]);

    BindPlayButton(bind, "onUndo", &VQGameLayer::OnUndo);
    BindPlayButton(bind, "onHint", &VQGameLayer::OnHint);
    BindPlayButton(bind, "onSetting", &VQGameLayer::OnSetting);
    BindPlayButton(bind, "onEndGame", &VQGameLayer::OnEndGame);
    bind.Tap("onAddFlip", &VQGameLayer::OnAddFlip);
    bind.Tap("onShuffle", &VQGameLayer::OnShuffle);
    bind.Tap("onFreeCard", &VQGameLayer::OnFreeCard);
    bind.Tap("onReShuffle", &VQGameLayer::OnReShuffle);
}

// These buttons do not even click while the whole table is locked.
void VQGameLayer::BindPlayButton(VQBindings& bind, const std::string& selector, void (VQGameLayer::*handler)()) {
    const auto guarded = [this, handler] {
        if (!m_logic->CanOperation()) return;
        OnButtonClick();
        (this->*handler)();
    };
    // The guard calls OnButtonClick itself, after the lock has been asked, so the binding is made
    // silent.
    bind.Tap(selector, guarded).Silent();
}

void VQGameLayer::AfterCreate() {
    VQGameLayerBase::AfterCreate();
    m_collectAll = LoadFromFile("item/CollectAll.ccbi", this, false).as<VQCollectAllLayer>();
    m_collectAll->initHide();
}

void VQGameLayer::InitGameLayer(std::shared_ptr<VQPokerLevel> level) {
    // Must come first: it sets the m_pLevel that the rest of the method reads. The parameter is
    // empty after the move.
    VQGameLayerBase::InitGameLayer(std::move(level));
    for (std::size_t i = 0; i < m_priceLabels.size(); ++i) {
        const auto item = static_cast<VQ_MERCHANDISE_TYPE>(VQ_MERCHANDISE_ADD_FLIP + i);
        SetLabelTxt(m_priceLabels[i].get(), NumberOnlyTopValue(m_pLevel->GetItemPrice(item)));
    }
    m_pItemNode->setVisible(m_pLevel->CanUseItem());
    m_pFlipLeftLabel->setVisible(IsVegas());
    m_pFlipLeftLabel1->setVisible(IsVegas());
    m_pAddFlipNode->setVisible(IsVegas());
    m_pBetScoreNode->setVisible(IsVegas());
    m_pClassicScoreNode->setVisible(m_pLevel->levelType == VQ_POKER_LEVEL_CLASSIC);
    UpdateEarnChips();
    UpdateDisplay();
}

void VQGameLayer::InitWithLastDialog(VQCCBDialog& last) {
    InitGameLayer(dynamic_cast<VQGameLayer&>(last).GetLevel());
    InitPoker(false);
    // This table has a collect-all button of its own, hidden since AfterCreate, so its state is
    // asked for again.
    UpdateAutoCompleteButton();
}

bool VQGameLayer::IsVegas() const {
    return m_pLevel->levelType == VQ_POKER_LEVEL_VEGAS;
}

// ---- Buttons

void VQGameLayer::OnUndo() {
    if (!m_logic->IsLocked()) DoUndo();
}

void VQGameLayer::OnSetting() {
    VQViewManager::GetInstance()->ShowSettingLayer();
}

void VQGameLayer::EndGame() {
    // The answer's callback holds the logic and not the table, so it does not rely on this table
    // outliving the prompt.
    VQViewManager::GetInstance()->ShowRemind([logic = m_logic] { logic->EndGame(); }, [] {});
}

void VQGameLayer::UpdateAutoCompleteButton() {
    if (m_logic->CanShowAutoComplete()) {
        m_collectAll->show();
    } else {
        m_collectAll->hide();
    }
}

void VQGameLayer::AutoTest() {
    if (IsCanOperate()) AutoComplete();
}

// ---- The end of the round

float VQGameLayer::ShowAllClear() {
    // A fixed figure, not read from the banner's timeline, so a longer layout needs a new value
    // here.
    constexpr float kBannerSeconds = 3;
    const auto banner = Push<VQAllClearedLayer>("AllCleared.ccbi");
    if (m_pLevel->levelType == VQ_POKER_LEVEL_CLASSIC) {
        banner->PlayClassicAnimation();
    } else {
        banner->PlayVegasAnimation();
    }
    return kBannerSeconds;
}

// The bonus game or the result opens over the start screen, whose counters then take the winnings. The start screen
// is built in this frame and painted in the next, and the screen over it is built in the one after, so that no frame
// does two of these; the start screen takes no taps in between.
void VQGameLayer::EndGameCallBack() {
    // Both async calls carry this handle, since the table is still needed after the start screen
    // has opened: the base class ends the level through its m_pLevel.
    const Handle<VQGameLayer> alive = this;
    m_logic->SetLayer(nullptr);
    if (isGameVersionFairClassic()) {
        VQViewManager::GetInstance()->ShowHomeLayer();
    } else {
        VQViewManager::GetInstance()->ShowLobbyLayer();
    }
    const Ref startScreen = GetTopDialog();
    startScreen->SetCanOperate(false);
    KelEngineAdapter::AsyncCall([alive, startScreen] {
        KelEngineAdapter::AsyncCall([alive, startScreen] {
            startScreen->SetCanOperate(true);
            // The qualified name picks the base version, which ends the level. A plain call would
            // enter this override again and open another start screen.
            alive->VQGameLayerBase::EndGameCallBack();
        });
    });
}

// ---- The display

void VQGameLayer::update(float dt) {
    VQGameLayerBase::update(dt);
    if (m_pLevel) UpdateDisplay();
}

void VQGameLayer::UpdateDisplay() {
    m_pTimeLabel->setString(SecondsToTimeString(m_pLevel->GetTime()));
    m_pLeftMove->setString(std::to_string(m_pLevel->move));
    m_pUndoButton->setEnabled(m_pLevel->CanUnDo());
    // The whole reshuffle is offered only before the first move, and only where the config turns
    // it on.
    m_pReShuffleButton->setVisible(VQVersionConfig::s_config.shuffleAll && m_pLevel->move < 1);
    if (const auto* classic = dynamic_cast<const VQPokerClassicLevel*>(m_pLevel.get())) {
        m_pScoreLabel->setString(std::to_string(classic->GetScore()));
    }
    if (const auto vegas = m_pLevel->GetAsVegasLevel()) UpdateFlipsLeft(vegas->GetLeftFlip());
}

void VQGameLayer::UpdateFlipsLeft(int flips) {
    // Runs each frame in a Vegas round, so an unchanged count leaves at once. m_shownFlips starts
    // empty, which lets the first count through: a first 3 plays AddFlip, as an empty value counts
    // as 0; going from 3 to 2 changes just the text; reaching 0 plays OutOfFlip.
    if (flips == m_shownFlips) return;
    if (flips <= 0) {
        PlayCCBAnimation(m_pFlipNode.get(), "OutOfFlip");
    } else if (m_shownFlips.value_or(0) <= 0) {
        PlayCCBAnimation(m_pFlipNode.get(), "AddFlip");
    }
    m_shownFlips = flips;
    m_pFlipLeftLabel->setString(FormatStr("%d MORE", flips));
}

// ---- The chips won in a Vegas round

void VQGameLayer::ShowEarnChips(std::int64_t chips) {
    m_shownChips = chips;
    m_pWinChipsLabel->setString(NumberWithThousandSep(chips));
}

void VQGameLayer::UpdateEarnChips() {
    if (const auto vegas = m_pLevel->GetAsVegasLevel()) ShowEarnChips(vegas->GetEarnChips());
}

void VQGameLayer::CountEarnChipsUp() {
    constexpr float kSeconds = 0.5f;
    // Starts from the figure on the label, so a count that replaces a running one goes on without
    // a jump. With 100 shown and 150 earned, the rise is 50 and half way reads 125.
    const std::int64_t from = m_shownChips;
    // Needs a Vegas level; PlayFlyChipsEffect has tested for one before it sets this as the chip's
    // callback.
    const auto rise = static_cast<double>(m_pLevel->GetAsVegasLevel()->GetEarnChips() - from);
    m_cardLayer->stopAllActions();
    m_cardLayer->run(VQProgressCallback::create(kSeconds, [this, from, rise](float progress) {
        // The last step writes the level's own figure, so rounding leaves no gap and chips earned
        // meanwhile are included.
        if (progress >= 1) return UpdateEarnChips();
        ShowEarnChips(from + static_cast<std::int64_t>(rise * progress));
    }));
}

void VQGameLayer::PlayChipChangeEffect(float delay, const VQPokerMoveBase& move) {
    if (!move.IsValid()) return;
    // The start is tested first: a card leaving a final pile corrects the label at once with no
    // flight, even if it goes to another final pile.
    if (isInFinal(move.start)) {
        UpdateEarnChips();
    } else if (isInFinal(move.end)) {
        PlayFlyChipsEffect(delay, move.end);
    }
}

void VQGameLayer::PlayFlyChipsEffect(float delay, VQPokerListPosition pile) {
    const auto vegas = m_pLevel->GetAsVegasLevel();
    // Without a bet no chip flies and the label is set directly. In a classic round vegas is null,
    // and UpdateEarnChips then does nothing.
    if (!vegas || !vegas->betEntry->HasBet()) return UpdateEarnChips();

    const auto chip = VQCCBAnimNode::Create("gfx/chip.ccbi");
    chip->setScale(VQCCBControl::kIconScale);
    chip->setVisible(false);
    // The chip flies inside the card layer, so the label's world position has to be turned into
    // that layer's coordinates.
    const Vec2 target = m_cardLayer->toLocal(m_pWinChipsLabel->worldPosition());
    VQCCBControl::FlyIcon(chip, *m_cardLayer, GetBasePostion(pile), target, delay, [this] { CountEarnChipsUp(); });
}

/*
 * Holds what the tables share: a card layer fitted to the desk, the pile positions, the card views
 * and the pausing of the round's timer. AfterCreate comes first, then InitGameLayer, which joins
 * the table to the logic and the level, then InitPoker, which makes missing views and lays them
 * out. SettleCards puts the cards at rest where the level has them; Deal moves the column cards
 * back to the stock and flies them out under the logic's lock. In each frame update pauses a timer
 * that may not run and marks cards covered by others.
 */
#include "Classes/View/Table/VQGameLayerBase.h"

#include <algorithm>

#include "Classes/Audio/VQAudioManager.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/Table/VQTableSupport.h"
#include "Classes/View/Table/VQWinAnimation.h"
#include "Classes/View/VQViewManager.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 10;
// The game sleeps while the table is left alone: it wakes for the clock just after its second has passed.
constexpr double kPastTheSecond = 0.002;
constexpr float kBasicDeskWidth = 384;
constexpr int kDeckZPerPile = 60;  // before the deal, what leaves first lies on top
constexpr float kDealColumnInterval = 0.15f;
constexpr float kDealCardInterval = 0.12f;
constexpr float kDealTurnLead = 0.1f;
constexpr float kDealTurnSeconds = 0.2f;
constexpr float kDealSoundInterval = 0.05f;

// Indexed by pile, so the order must match the pile values.
constexpr const char* kMarkerNames[kPileCount] = {
    "m_pCardClose", "m_pCardOpen",  "m_pCardFinal1", "m_pCardFinal2", "m_pCardFinal3", "m_pCardFinal4", "m_pCardList1",
    "m_pCardList2", "m_pCardList3", "m_pCardList4",  "m_pCardList5",  "m_pCardList6",  "m_pCardList7"};

}  // namespace

VQGameLayerBase::VQGameLayerBase(unsigned traits) : VQCCBDialog(traits | kNoDim) {
    setTouchPriority(kTouchPriority);
}

void VQGameLayerBase::Bind(VQBindings& bind) {
    bind.Member("m_pDeskNode", m_pDeskNode);
    bind.Member("m_pHintNode", m_pHintNode);
    for (const auto pile : kAllPiles) bind.Member(kMarkerNames[pile], m_pileMarkers[pile]);
}

void VQGameLayerBase::AfterCreate() {
    for (const auto pile : kAllPiles) {
        const Node& marker = *m_pileMarkers[pile];
        // Read once, before SettleCards starts to write positions to the markers. A marker without
        // a relative position is stored as a plain offset.
        m_basePositions[pile] = marker.relativePosition().value_or(Relative{{}, marker.position()});
    }
    m_cardLayer = make<Node>();
    m_pDeskNode->parent()->addChild(m_cardLayer);
    FitDesk();
    setTouchEnabled(true);
}

// ---- On the screen

void VQGameLayerBase::onEnter() {
    setUpdateEnabled(true);
    FitDesk();
}

void VQGameLayerBase::onExit() {
    setUpdateEnabled(false);
}

void VQGameLayerBase::onResized() {
    // Before AfterCreate there is no card layer to fit.
    if (!m_cardLayer) return;
    FitDesk();
    SettleCards();
}

void VQGameLayerBase::FitDesk() {
    // Upright, a basic desk is scaled so that its 384 units fill the width: a width of 768 gives a
    // scale of 2.
    if (isBasic() && !IsLaidOutLandscape()) m_pDeskNode->setScale(size().width / kBasicDeskWidth);
    m_cardLayer->setScaleXY(m_pDeskNode->scale());
    m_cardLayer->setPosition(m_pDeskNode->position());
    // The world's origin in desk units. It depends on the scale and position of the desk, so it is
    // taken last.
    m_deskBottom = m_pDeskNode->toLocal({}).y;
}

void VQGameLayerBase::update(float dt) {
    if (!m_pLevel) return;
    // A return from the background lets the timer run, whatever was holding it.
    if (!m_pLevel->isPaused && !MayTimerRun()) m_pLevel->Pause();
    Director::instance().wakeWithin(m_pLevel->GetSecondsToNextTime() + kPastTheSecond);
    if (m_touching.IsActive()) m_touching.UpdateTime(dt);
    if (IsLaidOut()) HideBuriedCards();
}

void VQGameLayerBase::HideBuriedCards() {
    for (const auto pile : kAllPiles) {
        const VQPokerCardView* above = nullptr;
        // Goes from the top card down. A card is buried if it rests exactly where the nearest
        // resting card above it lies; a moving card neither covers nor is covered. Of three cards
        // resting on one spot, just the top one stays unburied.
        for (int index = CountOf(pile) - 1; index >= 0; --index) {
            VQPokerCardView& view = ViewAt(pile, index);
            const bool still = view.IsAtRest();
            view.SetBuried(still && above && above->GetPosition() == view.GetPosition());
            if (still) above = &view;
        }
    }
}

void VQGameLayerBase::OnLostTop() {
    CancelTouch();
    if (m_pLevel) m_pLevel->Pause();
}

void VQGameLayerBase::OnPopStack() {
    // A newer table may have joined the logic already, so only this table's own link is cut.
    if (m_logic && m_logic->GetLayer() == this) m_logic->SetLayer(nullptr);
}

// ---- The round

void VQGameLayerBase::InitGameLayer(std::shared_ptr<VQPokerLevel> level) {
    m_logic = VQViewManager::GetInstance()->GetGameLayerLogic();
    m_logic->SetLayer(this);
    // The logic gets its copy of the pointer before the next line moves it away; in the other
    // order it would get null.
    m_logic->SetLevel(level);
    m_pLevel = std::move(level);
    m_scheme = m_pLevel->deskTheme;
    m_theme = GetThemeRow(m_scheme);
}

bool VQGameLayerBase::MayTimerRun() const {
    return IsTopDialog() && m_logic->IsPlaying() && !m_logic->IsDealing();
}

void VQGameLayerBase::ResumeLevel() {
    // The timer also stays stopped while the game is in the background, even if the table itself
    // would let it run.
    if (m_pLevel && MayTimerRun() && !VQGameRuntime::GetInstance()->getIsGameInBackgroud()) m_pLevel->Resume();
}

void VQGameLayerBase::DoChangeDrawCount() {
    m_pLevel->UpdateDraw();
    UpdateAutoCompleteButton();
}

void VQGameLayerBase::AutoComplete() {
    if (m_logic->CanOperation()) m_logic->StartEndGameSequence();
}

void VQGameLayerBase::ResetTouchingNode() {
    UpdateAutoCompleteButton();
    if (m_pLevel->IsFinished()) m_logic->StartEndGameSequence();
}

float VQGameLayerBase::DrawCircle() {
    return VQWinAnimation::Draw(this);
}

void VQGameLayerBase::EndGameCallBack() {
    m_pLevel->EndGame();
}

void VQGameLayerBase::PlaySoundWithDelay(float delay, const std::string& name, float minInterval) {
    constexpr float kAtOnce = 0.001f;
    const auto play = [name, minInterval] { VQAudioManager::PlaySoundFile(name, minInterval); };
    if (delay < kAtOnce) return play();
    RunAfter(*this, delay, play);
}

// ---- Laying the cards out

void VQGameLayerBase::InitPoker(bool deal) {
    VQ_CHECK(m_pLevel, "invalid m_pLevel");
    for (const auto pile : kAllPiles) {
        for (int index = 0; index < CountOf(pile); ++index) {
            const VQPokerCard& card = m_pLevel->GetPokerList(pile)[index];
            // Views are kept by card index and made once. A later deal finds them here, and
            // SettleCards moves them to their new places.
            auto& view = m_cardViews[card.GetIndex()];
            if (!view) view = std::make_shared<VQPokerCardView>(*m_pDeskNode, card, pile, index, m_scheme);
        }
    }
    SettleCards();
    if (deal) {
        Deal();
    } else {
        // Nothing flies any more, and the logic looks at the desk: it may be cleared already.
        m_logic->LockAll(0);
    }
    AfterInitPoker(deal);
}

void VQGameLayerBase::switchBetweenLeftRight() {
    SettleCards();
}

void VQGameLayerBase::SettleCards() {
    if (!IsLaidOut()) return;
    // A drag and a hint are ended before the cards are placed anew.
    m_touching.EndTouch();
    ClearHint();
    for (const auto pile : kAllPiles) {
        m_pileMarkers[pile]->setPosition(GetBasePostion(pile));
        InitDeskCard(pile, 0, false, false);
        UpdateCardRegion(pile);
    }
}

void VQGameLayerBase::Deal() {
    InitDeskCard(VQ_POKER_LIST_CLOSE, 0, false, true);
    float delay = 0;
    float seconds = 0;
    for (auto pile = std::rbegin(kColumnPiles); pile != std::rend(kColumnPiles); ++pile) {
        for (int index = 0; index < CountOf(*pile); ++index) {
            VQPokerCardView& view = ViewAt(*pile, index);
            view.Stop(false);
            view.SetHomePosition(GetBasePostion(VQ_POKER_LIST_CLOSE));
            // Earlier cards of a column lie higher, and a higher pile value lies above a lower
            // one: in pile 12 the first card gets 720 and the second 719, while pile 11 starts at
            // 660. This holds for up to 60 cards a pile.
            view.GetNode().setZOrder(kDeckZPerPile * *pile - index);
        }
        // The lock needs the latest arrival of all columns. A long column that starts early can
        // land after a short one that starts later.
        seconds = std::max(seconds, InitDeskCard(*pile, delay, true, true));
        delay += kDealColumnInterval * GetCardAnimSpeedRatio();
    }
    m_pLevel->Pause();
    m_logic->LockForDeal(seconds);
}

// Returns the latest arrival, or the given delay for an empty pile. Without animation the cards
// are stopped, turned and placed directly, and the delay does not grow from card to card.
float VQGameLayerBase::InitDeskCard(VQPokerListPosition pile, float delay, bool animate, bool sound) {
    const float ratio = GetCardAnimSpeedRatio();
    float latest = delay;
    for (int index = 0; index < CountOf(pile); ++index) {
        VQPokerCardView& view = ViewAt(pile, index);
        const bool faceUp = m_pLevel->GetPokerList(pile)[index].visible;
        if (sound) PlaySoundWithDelay(delay, VQTableSound::kWaste, kDealSoundInterval);
        if (!animate) view.Stop(faceUp);
        const float arrival = view.MoveCard(PlaceAt(pile, index), delay, animate);
        latest = std::max(latest, arrival);
        if (!animate) continue;
        // The turn straddles the landing: at a ratio of 1, a card that arrives at 1.0 s starts to
        // turn at 0.9 s and is done at 1.1 s.
        view.FlipFace(faceUp, arrival - kDealTurnLead, kDealTurnSeconds * ratio);
        delay += kDealCardInterval * ratio;
    }
    return latest;
}

void VQGameLayerBase::FlipTopCardsOff() {
    constexpr float kSeconds = 0.16f;
    for (const auto& view : m_cardViews) {
        // Picks cards by the place their view reports. Each view is dereferenced unchecked, so
        // InitPoker must have made them all.
        if (isInDesk(view->GetPlace().pile)) view->FlipFace(false, 0, kSeconds);
    }
}

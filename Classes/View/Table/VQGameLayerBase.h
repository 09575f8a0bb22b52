// The card table that every kind of round is played on. It decides no rule: it asks the round, then animates.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "Classes/BrushCore/Rules/VQPokerStep.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Table/VQPokerTouching.h"

struct THEME_CONFIG_TABLE_ENTRY;
class VQGameLayerLogic;
class VQPokerLevel;

// Its members come with the layout piece table/Desk.ccbi. Points are in the desk node's space, and an animation
// returns the seconds until its last card has arrived.
class VQGameLayerBase : public VQCCBDialog {
public:
    // Which cards of a pile ResetCards lays out, given a number n.
    enum VQCardIndexType { VQ_CARD_INDEX_ALL, VQ_CARD_INDEX_BELOW_TOP, VQ_CARD_INDEX_FROM };

    explicit VQGameLayerBase(unsigned traits = 0);

    // ---- The round (VQGameLayerBase.cpp)

    virtual void InitGameLayer(std::shared_ptr<VQPokerLevel> level);
    // Lays the round's cards out, by dealing them or at once.
    virtual void InitPoker(bool deal);
    // The left-handed setting has changed.
    virtual void switchBetweenLeftRight();
    // The draw-three setting has changed.
    void DoChangeDrawCount();
    virtual void AutoComplete();
    // Every lock has run out: the desk may be cleared by now, or ready for collect-all.
    virtual void ResetTouchingNode();
    // Starts the win animation.
    float DrawCircle();
    // Lets the round's timer run, unless a dialog, the deal or the end of the round holds it.
    void ResumeLevel();
    void PlaySoundWithDelay(float delay, const std::string& name, float minInterval);

    const std::shared_ptr<VQPokerLevel>& GetLevel() const { return m_pLevel; }
    engine::Node& GetDeskNode() const { return *m_pDeskNode; }
    // Null before the first InitPoker.
    const std::shared_ptr<VQPokerCardView>& GetCardView(const VQPokerCard* card) const {
        return m_cardViews[card->GetIndex()];
    }

    // ---- For subclasses to fill in

    // The round is over, won or given up.
    virtual void EndGameCallBack();
    virtual void UpdateAutoCompleteButton() {}

    // ---- Places (VQGameLayerBasePlaces.cpp)

    engine::Vec2 GetBasePostion(VQPokerListPosition pile) const;
    engine::Vec2 GetCardPosition(VQPokerListPosition pile, int index) const;
    // Where a card laid on `card` would go.
    engine::Vec2 GetHintCardPostion(const VQPokerCard* card, VQPokerListPosition pile) const;
    // Where the pile can be touched and dropped on.
    const engine::Rect& GetCardRegion(VQPokerListPosition pile) const { return m_regions[pile]; }
    void UpdateCardRegion(VQPokerListPosition pile);
    float ReckonStepTargetTime(const VQPokerStep& step) const;
    engine::Vec2 GetCenterPosition() const;
    float GetCircleRadius() const;
    static void SetTopZOrder(engine::Node& node);

    // ---- Steps (VQGameLayerBaseSteps.cpp)

    // Animates a step that the round has already played.
    float MoveStep(const VQPokerStep& step, bool fast, bool silent);
    float ResetCards(VQPokerListPosition pile, VQCardIndexType type, int n, bool animate);
    float PutCardsBack(VQPokerListPosition pile, float delay, bool sound);
    bool DoUndo();

    // ---- Hints (VQGameLayerBaseHint.cpp)

    // Whether there was one to show.
    bool DoHint();
    void ClearHint();

    // ---- Touches (VQGameLayerBaseTouch.cpp)

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    // Lays back the cards that are being held, if any.
    void CancelTouch();
    bool IsTouching() const { return m_touching.IsActive(); }

    void AfterCreate() override;
    void OnLostTop() override;
    void OnResumeTop() override { ResumeLevel(); }
    void OnPopStack() override;
    void AutoTest() override {}

protected:
    void Bind(VQBindings& bind) override;
    void onEnter() override;
    void onExit() override;
    void onResized() override;
    void update(float dt) override;

    virtual void AfterInitPoker(bool /*deal*/) {}
    virtual void AfterMove(float /*seconds*/, const VQPokerMoveBase&) {}
    // Asked before the waste is recycled.
    virtual bool TryFlip() { return true; }
    // A touch away from all piles has ended.
    virtual void TouchDesk(const engine::Touch&) {}

    // Ends every flight, drag and hint, and puts each card where it belongs.
    void SettleCards();
    // Turns the views on the columns face down; the round's cards stay as they are.
    void FlipTopCardsOff();
    VQPokerCardView& ViewAt(VQPokerListPosition pile, int index) const;
    VQPokerCardView::Place PlaceAt(VQPokerListPosition pile, int index) const;
    engine::Size GetCardSize() const;

    std::shared_ptr<VQPokerLevel> m_pLevel;
    std::shared_ptr<VQGameLayerLogic> m_logic;
    engine::Handle<engine::Node> m_cardLayer;  // for effects: above the desk, in the same space

private:
    int CountOf(VQPokerListPosition pile) const;
    bool MayTimerRun() const;
    void FitDesk();
    bool IsLaidOut() const { return m_cardViews.front() != nullptr; }
    void Deal();
    float InitDeskCard(VQPokerListPosition pile, float delay, bool animate, bool sound);
    void HideBuriedCards();

    float DropInColumn(VQPokerListPosition pile, int index) const;
    engine::Vec2 GetTopPosition(VQPokerListPosition pile) const;

    float AnimateSource(const VQPokerStep& step);
    float AnimateTarget(const VQPokerStep& step, bool fast);
    float MoveTopCards(VQPokerListPosition pile, int count);
    float TurnTopCards(VQPokerListPosition pile, int count, float interval);
    float CollectTopCard(VQPokerListPosition pile);

    void ShowHint(const VQPokerStep& step);
    void AddHintShadow(const VQPokerCard& card, float fadeDelay);

    void TouchPile(VQPokerListPosition pile, engine::Vec2 point);
    void Tap();
    void Drop();
    VQPokerListPosition FindDropTarget(const VQPokerCardView& held) const;
    bool IsTargetLocked(const VQPokerStep& step) const;
    bool PlayStep(VQPokerStep step);

    engine::Handle<engine::Node> m_pDeskNode;
    engine::Handle<engine::Node> m_pHintNode;
    std::array<engine::Handle<engine::Node>, kPileCount> m_pileMarkers;
    std::array<engine::Relative, kPileCount> m_basePositions;  // as the layout has them, for a right-handed player
    std::array<engine::Rect, kPileCount> m_regions;
    std::array<std::shared_ptr<VQPokerCardView>, kCardCount> m_cardViews;
    VQDeskSchemeType m_scheme = VQ_DESK_SCHEME_INVALID;
    std::shared_ptr<const THEME_CONFIG_TABLE_ENTRY> m_theme;
    float m_deskBottom = 0;  // the lower edge of the screen
    VQPokerTouching m_touching;
    std::optional<int> m_touchId;  // the finger that is followed; others do nothing
};

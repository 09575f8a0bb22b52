// A round of any kind: the desk with its undo history, move count and play time, and the only way to change the desk.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/BrushCore/Rules/VQDeskLogic.h"
#include "Classes/BrushCore/Storage/JsonStreaming.h"
#include "Classes/Rounds/VQPokerLevelType.h"
#include "Classes/Tables/VQGameTypes.h"

class IStore;
class VQPokerBasicLevel;
class VQPokerVegasLevel;
class VQSetting;
class VQUserData;

// The standard points of one move; those of an undo are the negative of the move's.
int64_t CalcStepScore(const VQPokerMoveBase& move);

// Always owned by a shared pointer. It writes itself to its store at every start, accepted move and pause.
class VQPokerLevel : public JsonRecord, public JsonStreaming, public std::enable_shared_from_this<VQPokerLevel> {
public:
    VQPokerLevel(VQPokerLevelType type, VQDeskSchemeType scheme);
    VQPokerLevel(const VQPokerLevel&) = delete;
    VQPokerLevel& operator=(const VQPokerLevel&) = delete;
    ~VQPokerLevel() override = 0;

    // Call before anything else. `levelStore` is not owned and may be null.
    bool Init(IStore* levelStore, std::shared_ptr<VQUserData> profile, std::shared_ptr<VQSetting> settings);
    // Empty for a round of another kind.
    std::shared_ptr<VQPokerVegasLevel> GetAsVegasLevel();
    std::shared_ptr<VQPokerBasicLevel> GetAsBasicLevel();

    // The saved round

    // The round in `store` if it was still running. A damaged one is logged and gives nothing.
    static std::shared_ptr<VQPokerLevel> RetriveLastLevel(IStore* store);
    // Reading leaves the timer running, and fails for a position that cannot be played on.
    void Fields(JsonFields& field) override;
    void Save();

    // Life of the round. Each start first ends a round that is still running.

    virtual void StartGame();
    virtual void Replay();
    virtual void WinningDeal();
    // False when no round was running.
    virtual bool EndGame();
    virtual void Update(float dt);
    void Pause();
    void Resume() { isPaused = false; }
    // Whole seconds of play.
    int GetTime() const { return static_cast<int>(gameTimer); }
    // Of play, until GetTime() next changes; infinite while the timer stands still.
    double GetSecondsToNextTime() const;
    std::string getPlayLevelFlag() const { return playLevelFlag; }
    virtual bool CanShowRateOnEnd() const;

    // Piles. Pointers and references are good until the desk next changes.

    const VQPokerList& GetPokerList(VQPokerListPosition pile) const { return deskLogic->pokerLists[pile]; }
    // Null and -1 for an empty pile.
    VQPokerCard* GetTopCard(VQPokerListPosition pile);
    int GetTopCardIndex(VQPokerListPosition pile) const { return static_cast<int>(GetPokerList(pile).size()) - 1; }
    // The cards from `index` up; none when the pile has no such card.
    std::vector<VQPokerCard*> GetPokerListToTop(VQPokerListPosition pile, int index);
    // The cards that are home: the last foundation first, each from its top down.
    std::vector<VQPokerCard*> GetFinalPokerList() const;
    bool IsFinished() const { return deskLogic->IsFinished(); }
    int GetWinCards() const { return deskLogic->GetCompleteCardCount(); }

    // Moves

    bool CanBeTouch(VQPokerListPosition pile, int index) const;
    // The step of a tap that takes `count` cards of `pile`; invalid when they have nowhere to go.
    VQPokerStep GenTouchStep(VQPokerListPosition pile, int count) const;
    VQPokerStep GenHintStep() const { return deskLogic->GetHintStep(); }
    VQPokerStep GetAutoCompleteHintStep() const { return deskLogic->GetHintStep(); }
    // Plays `step` and records in it any card that was turned. False, with nothing changed, when it is not allowed.
    bool MoveTo(VQPokerStep& step);
    bool CanUnDo() const { return !historySteps.empty(); }
    // Takes the last step back and returns the reverse step as played; invalid when there is none.
    virtual VQPokerStep Undo();
    void ClearUndo() { historySteps.clear(); }
    // Whether the waste may be recycled.
    virtual bool CanFlipCard() const { return true; }
    virtual bool CanAutoComplete() const { return false; }
    virtual int GetDrawCount() const { return 0; }
    // Picks up a change of the draw-three setting.
    virtual void UpdateDraw() {}

    // What the shuffle-all item must keep of the deal.
    virtual bool GetIsDraw3() const { return false; }
    virtual int getSolvableCards() const { return 0; }

    // Items: buy one, report the closed offer with AfterUseItem, then apply it. Only chip rounds sell any.

    virtual bool CanUseItem() const { return false; }
    virtual int64_t GetItemPrice(VQ_MERCHANDISE_TYPE) const { return 0; }
    // False, with nothing changed, when the player has too little gold.
    virtual bool BuyShuffleItem() { return false; }
    virtual bool BuyFreeCard() { return false; }
    virtual bool BuySpinAgain() { return false; }
    virtual bool BuyShuffleAllItem() { return false; }
    virtual void LogUseGold(std::string /*item*/, int64_t /*gold*/) const {}
    virtual void AfterUseItem(VQ_MERCHANDISE_TYPE, bool /*used*/) {}
    std::vector<VQPokerMoveStep> ShuffleByItem();
    // Not for a finished desk.
    VQPokerMoveStep FreeCard();
    // `layout` comes from VQLevelFactory::GenInitPokerWithMod. Only before the first move.
    std::vector<VQPokerMoveStep> ReShuffleByItem(VQPokerList layout);

    // Bonus games

    // The group of odds that the wheel or the scratch card draws from.
    virtual int GetMinGameGroup(VQMinGameType) const { return 0; }
    // Pays the ended round out, once.
    virtual void AcceptMinGameMult(int /*multiplier*/) {}

    // For others to read only.
    VQPokerLevelType levelType;
    VQDeskSchemeType deskTheme;
    int move = 0;  // steps, undos, shuffles and free cards
    bool isInGame = false;
    bool isPaused = true;

protected:
    // What the standard score loses as time passes.
    static constexpr int kPenaltyPoints = 2;
    static constexpr int kPenaltySeconds = 10;

    // A recycle was accepted, or taken back.
    virtual void AfterFlipCard() {}
    virtual void UndoFlip() {}
    // After every move, undo and free card.
    virtual void AfterExcuteStep(const VQPokerMoveBase&) {}

    // Bounds what a save may claim, so that playing on cannot overflow.
    static bool IsPlausibleCount(int64_t count);
    // The standard score after `step`, which never falls below 0.
    static int64_t AddStepScore(int64_t score, const VQPokerMoveBase& step);
    bool IsTimerRunning() const { return isInGame && !isPaused; }

    IStore* store = nullptr;
    std::shared_ptr<VQUserData> userData;
    std::shared_ptr<VQSetting> setting;
    std::shared_ptr<VQDeskLogic> deskLogic;
    VQDeal initPokerList;
    std::vector<VQPokerStep> historySteps;  // as executed, oldest first
    float gameTimer = 0;
    std::string playLevelFlag;  // the GUID by which analytics know this round

private:
    void BeginRound();
    bool IsPlayable() const;
};

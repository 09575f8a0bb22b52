// What the two bet selectors share: ten boards, of which one is chosen and remembered in the settings.
#pragma once

#include <array>

#include "Classes/View/Lobby/VQCCBBetBoard.h"

class VQCCBBetSelectBase : public VQCCBAnimNode {
public:
    static constexpr int kBoardCount = 10;
    // The board of the stake for a player who has outgrown the list.
    static constexpr int kSpecialIndex = kBoardCount - 1;

    VQCCBBetSelectBase() { setTouchEnabled(true); }

    // Shows the boards from `minIndex` on, with the stakes of the Vegas or the classic table.
    virtual void SetMinBet(int minIndex, bool vegas);
    // Chooses the board that was chosen last.
    virtual void Init() { SelectIndex(SavedIndex(), true); }
    // The nearest index that may be chosen.
    virtual int FormateIndex(int index) const;
    virtual void SelectID(int betId);
    virtual void SelectIndex(int index, bool initial);

    int GetCurrentIndex() const { return m_index; }
    // Null when the table lacks that board's stake.
    const std::shared_ptr<const BetEntry>& GetCurrentBetEntry() const { return m_boards[m_index]->GetBetEntry(); }
    const std::array<engine::Handle<VQCCBBetBoard>, kBoardCount>& GetBoards() const { return m_boards; }

    void EnableOperate() { m_canOperate = true; }
    void DisableOperate() { m_canOperate = false; }
    bool IsCanOperation() const { return m_canOperate; }

protected:
    void Bind(VQBindings& bind) override;

    engine::Handle<engine::Node> m_pHotPoint;    // the touch area
    engine::Handle<engine::Node> m_pNodeCircle;  // the boards' parent
    std::array<engine::Handle<VQCCBBetBoard>, kBoardCount> m_boards;

private:
    int& SavedIndex() const;
    int LastIndex() const;

    bool m_canOperate = true;
    bool m_vegas = true;
    int m_index = 0;
    int m_minIndex = 0;
};

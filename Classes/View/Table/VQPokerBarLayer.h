// The basic table's tool bar, with the round's figures. It is part of the table's layout and never on the stack.
#pragma once

#include <array>
#include <cstdint>

#include "Classes/View/Framework/VQCCBDialog.h"
#include "engine/graphics/TextNode.h"

class VQPokerBarLayer : public VQCCBDialog {
public:
    void AfterCreate() override;

    // Moves and time show only while the timer setting is on.
    void ResetTimeMode();
    void SetMoves(int moves);
    void SetScore(int64_t score, bool vegas);
    void SetTime(int seconds);
    void ShowAutoComplete(bool show) { m_autoComplete->setVisible(show); }

    bool IsHidden() const { return m_hidden; }
    void InitBarStatue(bool hidden);
    // Collapses or expands the bar.
    void TapDesk() { InitBarStatue(!m_hidden); }
    bool TouchInBar(const engine::Touch& touch) const;

private:
    // One in the top row and one in the bottom row, of which the server's configuration shows one.
    using Figure = std::array<engine::Handle<engine::TextNode>, 2>;  // the time is a clock, the rest plain labels

    static bool CanOperationByGame();

    void Bind(VQBindings& bind) override;
    bool AcceptsTaps() const override { return CanOperationByGame(); }
    void SetFigure(const Figure& figure, const char* textId, const std::string& number);

    void onTapOption(engine::Button& sender);
    void onTapScore(engine::Button& sender);
    void onTapHelp(engine::Button& sender);
    void onTapGame(engine::Button& sender);
    void onTapHint(engine::Button& sender);
    void onTapUndo(engine::Button& sender);
    void onTapInfo();
    void onTapAutoComplete();
    void onTapHideBar() { TapDesk(); }

    engine::Handle<engine::Node> m_background;
    engine::Handle<engine::Node> m_autoComplete;
    engine::Handle<engine::Node> m_pTopNode;
    engine::Handle<engine::Node> m_pBottomNode;
    engine::Handle<engine::TextNode> m_pMoveBottomTitle;
    Figure m_moves;
    Figure m_score;
    Figure m_time;
    bool m_hidden = false;
};

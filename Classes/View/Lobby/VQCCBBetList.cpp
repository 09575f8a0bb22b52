/*
 * Lays the visible boards out in a grid and selects the one tapped. SetMinBet comes first, since
 * it decides which boards show and gives them the positions that selecting, scrolling and hit
 * testing read. SelectIndex then moves the mask and the marker, and either scrolls to the board or
 * plays the feedback for a tap.
 */
#include "Classes/View/Lobby/VQCCBBetList.h"

#include <algorithm>
#include <cmath>

#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Widgets/ScrollView.h"
#include "engine/graphics/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr Size kCell{165, 160};
constexpr Vec2 kCellCenter{82, 80};
constexpr float kTapDistance = 50;

}  // namespace

void VQCCBBetList::Bind(VQBindings& bind) {
    VQCCBBetSelectBase::Bind(bind);
    // The base class binds the same name as a plain node; here it is also held as the scroll view.
    bind.Member("m_pHotPoint", m_scrollView);
    bind.Member("m_pNodeSelect", m_pNodeSelect);
    bind.Member("m_pTopParticle", m_pTopParticle);
}

void VQCCBBetList::OnNodeLoaded() {
    m_pTopParticle->setFree(false);
}

void VQCCBBetList::SetMinBet(int minIndex, bool vegas) {
    VQCCBBetSelectBase::SetMinBet(minIndex, vegas);
    // Counted after the base call, which has by now hidden the boards below the minimum and those
    // without a stake.
    const auto shown = std::count_if(m_boards.begin(), m_boards.end(), [](auto& board) { return board->isVisible(); });
    const float rowsHeight = std::ceil(static_cast<float>(shown) / kColumns) * kCell.height;
    const float height = std::max(rowsHeight, m_pHotPoint->size().height);
    // Seven boards need three rows, 480 high. In a view 600 high, top is 480 + 60 = 540, which
    // centres the grid.
    const float top = rowsHeight + std::trunc((height - rowsHeight) / 2);

    int cell = 0;
    for (const auto& board : m_boards) {
        // Hidden boards use up no cell, so the grid has no gaps. With top at 540, cell 4 is column
        // 1 of row 1, at (247, 300).
        if (!board->isVisible()) continue;
        const Vec2 place{static_cast<float>(cell % kColumns), static_cast<float>(cell / kColumns)};
        board->setPosition({kCellCenter.x + place.x * kCell.width, top - kCellCenter.y - place.y * kCell.height});
        ++cell;
    }
    m_pNodeCircle->setSize({m_pNodeCircle->size().width, height});
}

void VQCCBBetList::SelectIndex(int index, bool initial) {
    VQCCBBetSelectBase::SelectIndex(index, initial);
    VQCCBBetBoard& chosen = *m_boards[GetCurrentIndex()];
    for (const auto& board : m_boards) board->setMask();
    chosen.unsetMask();
    m_pNodeSelect->setPosition(chosen.position());
    m_pNodeSelect->setVisible(chosen.isVisible());

    if (initial) {
        m_scrollView->initPosition();
        // Measures the chosen board from the middle of the content: at height 600, a board at y
        // 460 gives an offset of -160.
        m_scrollView->setContentOffset({0, m_pNodeCircle->size().height / 2 - chosen.position().y});
    } else {
        PlayInterfaceSound(VQTap::kClickSound);
        PlayCCBAnimation(this, "Choose");
    }
}

bool VQCCBBetList::onTouchBegan(const Touch& touch) {
    return IsCanOperation() && m_pHotPoint->containsWorldPoint(touch.location);
}

void VQCCBBetList::onTouchEnded(const Touch& touch) {
    // A touch that moved 50 points or more is left to the scroll view.
    if (!IsCanOperation() || distance(touch.start, touch.location) >= kTapDistance) return;
    const Vec2 point = m_pNodeCircle->toLocal(touch.location);
    for (int i = 0; i < kBoardCount; ++i) {
        // A board's position is the centre of its cell, so the whole cell takes the tap, not just
        // the picture.
        const Rect cell{m_boards[i]->position() - kCellCenter, kCell};
        if (m_boards[i]->isVisible() && cell.contains(point)) return SelectIndex(i, false);
    }
}

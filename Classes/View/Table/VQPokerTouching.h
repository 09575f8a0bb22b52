// The touch in progress on the card table: where it began, the cards it holds and the frame around them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Classes/View/Table/VQPokerCardView.h"

// Points are in desk space.
class VQPokerTouching {
public:
    using Cards = std::vector<std::shared_ptr<VQPokerCardView>>;

    // Picks up `cards`, the touched one first.
    void StartTouch(const Cards& cards, engine::Vec2 point);
    // A touch that holds no card.
    void StartTouch(VQPokerListPosition pile, engine::Vec2 point);
    void EndTouch();
    void UpdateMoving(engine::Vec2 point);
    void UpdateTime(float dt);
    void ShakeCards() const;

    bool IsActive() const { return m_active; }
    VQPokerListPosition GetPile() const { return m_pile; }
    engine::Vec2 GetStartPoint() const { return m_startPoint; }
    int GetCardCount() const { return static_cast<int>(m_picked.size()); }
    // The deepest of the held cards; null when there is none.
    const VQPokerCardView* GetCard() const { return m_picked.empty() ? nullptr : m_picked.front().view.get(); }

private:
    struct Picked {
        std::shared_ptr<VQPokerCardView> view;
        engine::Vec2 offset;  // from the finger
    };

    void FollowFinger();
    void UpdateCardsInfo();
    void ShowHighLight();
    void ClearHighLight();

    bool m_active = false;
    VQPokerListPosition m_pile = VQ_POKER_LIST_NONE;
    engine::Vec2 m_startPoint;
    std::optional<engine::Vec2> m_finger;  // once it has moved
    std::vector<Picked> m_picked;
    engine::Rect m_group;
    float m_highlightTimer = -1;
    engine::Handle<engine::Node> m_highlight;
};

// One card on the table: it moves, turns over, shakes, spins and flies where the table tells it to.
#pragma once

#include "Classes/BrushCore/Rules/VQPokerCard.h"
#include "Classes/BrushCore/Rules/VQPokerListPosition.h"
#include "Classes/Tables/VQGameTypes.h"
#include "engine/scene/Node.h"

class VQCCBAnimNode;
class VQProjectNode;

// Points are in desk space. An operation that returns seconds gives the time from now until the card has arrived.
class VQPokerCardView {
public:
    // Where a card belongs.
    struct Place {
        engine::Vec2 point;
        VQPokerListPosition pile;
        int index;
    };
    // The times of a shuffle: wait, fly to the middle, wait there, fly on.
    struct ShuffleTimes {
        float delay;
        float gather;
        float pause;
        float spread;
    };

    // ---- Parts of the look (VQPokerCardViewLook.cpp)

    // A new instance of the theme's card layout that shows `card`.
    static engine::Handle<VQCCBAnimNode> CreateShadowNode(const VQPokerCard& card, VQDeskSchemeType scheme);
    // A glowing frame around cards that cover `size`.
    static engine::Handle<VQCCBAnimNode> CreateHightLightWithSize(engine::Size size);
    static void UpdateHightLightWithSize(engine::Node& highlight, engine::Size size);
    // Lets the card's light pulse, or puts it out.
    void AutoHint(bool on);
    void HintLightOn(engine::Node*) {}

    // ---- State (VQPokerCardView.cpp)

    static float MoveingTime(engine::Vec2 from, engine::Vec2 to);
    static constexpr float ShakeTime() { return 0.08f; }

    VQPokerCardView(engine::Node& parent, const VQPokerCard& card, VQPokerListPosition pile, int index,
                    VQDeskSchemeType scheme);

    // What moves, and carries the z order.
    engine::Node& GetNode() const { return *m_container; }
    engine::Vec2 GetPosition() const { return m_container->position(); }
    const Place& GetPlace() const { return m_place; }
    engine::Size GetSize() const { return m_size; }
    // The face that it shows once any turn is over.
    bool IsFaceUp() const { return m_faceUp; }
    bool IsFrontShown() const { return m_front->isVisible(); }
    bool IsAtRest() const;
    bool TouchInside(engine::Vec2 point) const;
    // The area of `region` that the card covers now.
    float CoverSize(const engine::Rect& region) const;

    void SetHomePosition(engine::Vec2 point);
    // Ends every flight and turn, and shows this face.
    void Stop(bool faceUp);
    void ZOrderPickUp();
    // A card that lies exactly under another is not drawn, or their shadows would add up to black.
    void SetBuried(bool buried);

    // ---- Turning

    // Nothing when the card shows that face already; so too for the next.
    void FlipFace(bool faceUp, float delay, float duration);
    float FlipByDeskCardMove(bool faceUp, float delay);
    // Spins; the number of half turns must bring the card face up.
    float FlipRound(int halfTurns, float delay, float duration);

    // ---- Moving (VQPokerCardViewMoves.cpp)

    // Above all other cards while it flies.
    float MoveCard(const Place& place, float delay, bool animate);
    // Closes up within its pile.
    float ResetCard(const Place& place, bool animate);
    // Turns over on the way between stock and waste.
    float OpenOrCloseCard(const Place& place, bool open, float delay);
    float CollectCardMove(engine::Node& cardLayer, const Place& place, int soundLevel);
    // Slides out to `mid`, sideways or upwards, spins there and flies home.
    float FreeCardMove(engine::Node& cardLayer, bool sideways, bool reversed, engine::Vec2 mid, const Place& place,
                       float delay, float duration);
    float ShuffleMove(engine::Vec2 mid, const Place& place, const ShuffleTimes& times, bool faceUp);
    void Shake();

private:
    static constexpr int kRaisedZ = 1000;
    static constexpr float kTurnSeconds = 0.2f;

    void Flip(bool faceUp, float delay, float duration);
    // Readies the faces for a turn that ends with this one towards the player.
    void PrepareTurn(bool faceUp);
    void StopMoving();
    // Stops the card and gives it a new home; returns the old one.
    engine::Vec2 Rehome(const Place& place);
    void PlaceAtHome();
    engine::Handle<engine::Action> MoveHomeAction(float delay, float seconds, bool raised) const;

    engine::Handle<engine::Node> m_container;
    engine::Handle<VQCCBAnimNode> m_cardNode;
    engine::Handle<engine::Node> m_front;
    engine::Handle<engine::Node> m_back;
    engine::Handle<VQProjectNode> m_projection;
    engine::Node& m_parent;
    engine::Size m_size;
    Place m_place;
    bool m_faceUp;
};

// Playing the card table as a user does, and checking that it shows its round. What does not work throws.
#pragma once

#include "Classes/View/Table/VQGameLayerBase.h"
#include "tests/support/Rounds.h"
#include "tests/support/Screens.h"

namespace test {

// Null while no table is shown. A turn of the device replaces it.
VQGameLayerBase* findTable();
VQGameLayerBase& table();

// No lock runs, no card is held or moving, and the round is neither being collected nor celebrated.
bool isTableAtRest();
VQGameLayerBase& waitForRest(Device& game);
// Where the views differ from the round's cards in place, order or face. Meaningful while the table is at rest.
std::vector<std::string> tableFaults();

// Shows the round's cards at once, say after layDesk().
void showDesk(Device& game);

// World points: a part of that card that no other covers (the top card's by default), and the middle of a pile's top.
engine::Vec2 pointOnCard(VQPokerListPosition pile, int index = -1);
engine::Vec2 pointOnPile(VQPokerListPosition pile);

enum class Gesture {
    Tap,  // where a tap would send the cards elsewhere, they are dragged
    Drag,
};

// Waits for rest, then plays the step by touch. Its cards are still flying on return.
void playStep(Device& game, const VQPokerStep& step, Gesture gesture = Gesture::Tap);
// Plays the hints, tapping and dragging by turns and checking the table before each, until the round is cleared or
// stuck or for `maxSteps`. Returns the number of steps.
int playRoundOnTable(Device& game, int maxSteps = 10000);
// Clears the desk in four taps; the win sequence is about to begin.
void winOnTable(Device& game);

}  // namespace test

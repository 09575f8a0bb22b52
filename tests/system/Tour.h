// Shows that the game goes on, whatever its data: screens open and close, and a round is played, ended and paid.
#pragma once

#include <functional>

#include "tests/support/Dice.h"
#include "tests/support/Game.h"

namespace test {

// Frames are as long as the host ever makes them, to get through the animations quickly. What gets stuck throws.
// The network must be a transport that answers at once.
class Tour {
public:
    Tour(Game& game, unsigned seed) : m_game(game), m_dice(seed) {}

    // From whichever screen the game has started on. `interruption` runs once, somewhere on the way.
    void run(std::function<void()> interruption = {});

private:
    void frame();
    void interrupt();
    void runUntil(const char* goal, const std::function<bool()>& isReached);

    void visitScreen();
    void openAnyScreen();
    void tapAnyButton();
    void answerTopDialog();
    void closeDialogs();

    void startRound();
    void openBetScreen();
    void useAnyItem();
    void playCards();
    void finishRound();

    Game& m_game;
    Dice m_dice;
    std::function<void()> m_interruption;
    int m_interruptions = 0;
};

}  // namespace test

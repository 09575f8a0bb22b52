// A player who does anything at any moment, and by spells plays with a purpose so as to reach every screen.
#pragma once

#include <map>
#include <string>

#include "tests/support/Dice.h"
#include "tests/support/Screens.h"
#include "tests/system/FickleWorld.h"
#include "tests/system/Journal.h"

namespace test {

class RandomPlayer {
public:
    RandomPlayer(Game& game, FickleWorld& world, Dice& dice, Journal& journal);

    // One action, and the pause after it.
    void act();
    // Searches the buttons that can be seen for the way to the first screen, and rests there. Throws if there is none.
    void goToFirstScreen();

private:
    enum class Mood { Purposeful, Wild };
    struct Action {
        void (RandomPlayer::*perform)();
        int purposefulWeight;
        int wildWeight;
    };
    static const Action kActions[];

    // ---- With a purpose
    void getOn();
    void playHint();
    void playAhead();
    void tapButton();

    // ---- Fingers
    void tapAnywhere();
    void tapTwice();
    void tapTwoInOneFrame();
    void drag();
    void holdOrLetGo();
    void cancelTouch();
    void pressBack();

    // ---- The phone
    void turn();
    void resize();
    void loseGlContext();
    void visitBackground();
    void setClock();
    void stutter();
    void draw();
    void wait();

    engine::Vec2 anyPoint();
    // A button, a card or any point.
    engine::Vec2 aim();
    void note(const std::string& what, engine::Vec2 point);
    void letGo();
    bool waitUntilReady(double seconds);
    bool restsAtFirstScreen();
    void tryWayOut(std::map<std::string, int>& tries);

    Game& m_game;
    FickleWorld& m_world;
    Dice& m_dice;
    Journal& m_journal;
    Mood m_mood = Mood::Purposeful;
    bool m_fingerDown = false;
};

}  // namespace test

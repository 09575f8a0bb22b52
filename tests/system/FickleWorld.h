// The server, the ad network, the videos and the store around a random run: often right, sometimes late or wrong.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tests/support/Dice.h"
#include "tests/support/Game.h"
#include "tests/support/JavaSide.h"
#include "tests/system/Journal.h"

namespace test {

// Lateness is counted in the player's actions and all answers come from the test's thread, so a run can be repeated.
class FickleWorld {
public:
    // Decides how the login is answered.
    static void prepareLogin(Server& server, Dice& dice);

    FickleWorld(Game& game, Dice& dice, Journal& journal);

    // Once an action: takes the game's requests, gives the answers that are due, and may change its mood.
    void act();
    // Gives every answer that is owed.
    void catchUp();

private:
    void takeRequests();
    void answerUpTo(int action);
    void later(std::string what, std::function<void()> answer);
    void showAd(const std::string& channel, int flag);
    void playVideo(const char* provider);
    void sell(int request);
    void changeServer();

    Game& m_game;
    Dice& m_dice;
    Journal& m_journal;
    JavaSide m_java;
    std::multimap<int, std::pair<std::string, std::function<void()>>> m_owed;  // by the action at which it is due
    int m_lastDue = 0;
};

}  // namespace test

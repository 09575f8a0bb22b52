// Starts, rigs and plays rounds in a running test::Game.
#pragma once

#include <functional>
#include <memory>

#include "Classes/Rounds/VQPokerBasicLevel.h"
#include "Classes/Rounds/VQPokerClassicLevel.h"
#include "Classes/Rounds/VQPokerVegasLevel.h"
#include "tests/support/Cards.h"

namespace test {

// From now on the hints clear every new deal of any kind (a classic round's when it draws one card). Given a lower
// number, they bring exactly so many cards home in Vegas rounds, and do not clear the others.
void dealOnly(int cardsHome = kCardCount);

// Through the runtime, as the screens do: on the first theme with that bonus game, and with the stake taken.
// Only the classic flavour has the tables of classic rounds, and the basic flavours have neither kind's.
std::shared_ptr<VQPokerVegasLevel> startVegasRound(VQMinGameType bonusGame = VQ_MIN_GAME_NONE, int betId = 1,
                                                   bool draw3 = false);
std::shared_ptr<VQPokerClassicLevel> startClassicRound(VQMinGameType bonusGame = VQ_MIN_GAME_WHEEL, int betId = 1);
std::shared_ptr<VQPokerBasicLevel> startBasicRound();

// These put other cards on a running round's desk, with no history. A table that shows the round is not told.
void layDeal(VQPokerLevel& level, const VQDeal& deal);
// The cards that `piles` leaves out lie at the bottom of the stock.
void layDesk(VQPokerLevel& level, const Piles& piles);
// Everything is home but the four kings, which lie on the first columns.
void layAlmostCleared(VQPokerLevel& level);

// Plays the round by its hints until it is cleared or stuck, or for `maxSteps`, and returns the number of steps. The
// round is not ended. `play` makes each move, say by dragging cards on the table; by default the round is told
// directly.
int playRound(VQPokerLevel& level, int maxSteps = 10000, const std::function<void(VQPokerStep)>& play = {});

}  // namespace test

/*
 * Plays the two bonus games that follow a won round, the wheel and the scratch card, and checks
 * that the multiplier drawn is the one shown and paid. A test calls win() to reach the bonus game,
 * reads the multiplier with drawn(), plays or disturbs the game, and then compares through
 * expectResult(), watch() and expectPaidOnce(). The result is settled when the game opens, so
 * whatever happens later, such as a turn, a covering dialog or quitting, must neither change it
 * nor lose it nor pay it twice. Base win and chips are recorded anew by each win(), which lets one
 * test play several rounds.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/View/BonusGames/VQLotteryLayer.h"
#include "Classes/View/BonusGames/VQScratcherLayer.h"
#include "Classes/View/Dialogs/VQExitLayer.h"
#include "tests/support/Gallery.h"
#include "tests/support/Table.h"

using namespace test;

namespace {

constexpr VQMinGameType kBothGames[] = {VQ_MIN_GAME_WHEEL, VQ_MIN_GAME_SCRATCHER};
// In seconds. After such a run the game must have gone on by itself or be waiting for a button.
constexpr double kLongerThanAnyGame = 12;
constexpr int kTopLevel = 80;
constexpr const char* kCover = "Bonus_morecollect.ccbi";

// Keeps the digits alone, so "1,734" gives 1734. A minus sign is lost as well, and a label without
// digits makes std::stoll throw.
int64_t numberIn(const std::string& label) {
    std::string digits;
    for (char c : labelText(label)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return std::stoll(digits);
}

std::string cell(int number) {
    return "m_pScratecherNode" + std::to_string(number);
}

// The segment at the pointer lies within one unit of it across. The opposite segment shares that
// line, so the value must also have a greater y than the disk. If the wheel stands between two
// segments the result is -1, which no multiplier equals.
int valueUnderThePointer() {
    const engine::Vec2 pointer = member("m_pPointer").worldPosition();
    for (int i = 1; i <= 10; ++i) {
        const std::string label = "m_pValue" + std::to_string(i);
        const engine::Vec2 value = member(label).worldPosition();
        if (std::abs(value.x - pointer.x) < 1 && value.y > member("m_pDisk").worldPosition().y) return numberIn(label);
    }
    return -1;
}

// The numbers are read from the labels, so this works before anything is scratched. Each matching
// cell adds its own number, however often it occurs: with 3, 5 and 9 as lucky numbers, cells of 5,
// 5 and 2 give 10. A lucky number that occurs twice counts once, thanks to the set.
int sumOfMatchingCells() {
    const std::set lucky{numberIn("m_pLuckNumber1"), numberIn("m_pLuckNumber2"), numberIn("m_pLuckNumber3")};
    int sum = 0;
    for (int i = 1; i <= 12; ++i) {
        const int number = numberIn(cell(i) + "/m_pScratcherNumber");
        if (lucky.count(number)) sum += number;
    }
    return sum;
}

class BonusGame : public testing::Test {
protected:
    // At the top level no level-up adds its chips to a win.
    BonusGame() {
        game.profile().SetCurrentLevel(kTopLevel);
        game.profile().IncreaseChips(100000);
        // The profile was changed behind the screen's back, so the shown values have to be brought
        // up to date.
        navigator().RefreshViewValues();
    }

    // Wins a round, and returns when its bonus game has opened.
    void win(VQMinGameType type) {
        dealOnly();
        isGameVersionFairOrigin() ? void(startVegasRound(type)) : void(startClassicRound(type));
        winOnTable(game);
        // Set before the labels are read, since shownWin() picks its label by it.
        wheel = type == VQ_MIN_GAME_WHEEL;
        waitFor<VQBonusGameLayer>(game);
        base = shownWin();
        chipsBefore = game.profile().GetChips();
        ASSERT_GT(base, 0);
    }

    // The wheel needs no help.
    void play() {
        if (!wheel) tap(game, "onScratch");
    }
    void playToTheButtons() {
        play();
        // The button can be found before the dialog takes input, so both conditions are needed
        // before a tap.
        ASSERT_TRUE(game.runUntil([] { return findButton("onContinue") && topDialog().IsCanOperate(); }));
    }
    // Holds for the card only as long as its cells can add up to the multiplier in the table.
    int drawn() const { return wheel ? numberIn("m_pPower") : sumOfMatchingCells(); }
    // The same label shows the plain win at first and the multiplied win at the end.
    int64_t shownWin() const { return numberIn(wheel ? "m_pBaseWon" : "m_pStartCoin"); }
    int64_t credited() { return game.profile().GetChips() - chipsBefore; }

    // The state in which the result is on screen but not yet paid: the chips must still be those
    // from the opening of the game.
    void expectResult(int multiplier) {
        EXPECT_EQ(wheel ? valueUnderThePointer() : numberIn("m_pMultValue"), multiplier);
        EXPECT_EQ(shownWin(), base * multiplier);
        EXPECT_EQ(credited(), 0);
    }
    // The chips are compared again after a long run, so a late second payment would show. Two
    // dialogs on the stack mean that only the table is left under the win dialog and the bonus
    // game is gone.
    void expectPaidOnce(int multiplier) {
        EXPECT_EQ(credited(), base * multiplier);
        game.run(kLongerThanAnyGame);
        EXPECT_EQ(credited(), base * multiplier);
        EXPECT_EQ(topLayout(), "YouWin.ccbi");
        EXPECT_EQ(VQCCBDialog::GetDialogStack().size(), 2u);
    }
    // Until the game goes on by itself, having shown the full win.
    void watch(int multiplier) {
        // The reference keeps the dialog alive after it has left the stack, so that its label can
        // still be read.
        const VQCCBDialog::Ref dialog = &topDialog();
        // The wheel separates thousands and the card does not, so the expected text is built to
        // match.
        const std::string win = wheel ? NumberWithThousandSep(base * multiplier) : std::to_string(base * multiplier);
        ASSERT_TRUE(game.runUntil([&] { return !dialog->IsInActiveStack(); }));
        EXPECT_EQ(labelText(wheel ? "m_pBaseWon" : "m_pStartCoin", *dialog), win);
    }

    void showInGallery(VQMinGameType type, const GalleryOptions& options, bool played) {
        gallery(
            game, [&] { win(type), played ? play() : void(); }, options);
    }

    Game game;
    bool wheel = false;
    int64_t base = 0;
    int64_t chipsBefore = 0;
};

using BonusGameInClassic = BonusGame;

TEST_F(BonusGame, AStakeThatNamesNoOddsPlaysWithTheFallbackGroup) {
    Json::Value stakes = game.runtime().GetBetListVegasTable()->toJSON();
    // Group 0 in both columns leaves the stake without odds of its own, yet a multiplier must
    // still be drawn and paid.
    for (Json::Value& stake : stakes) stake["Wheel_group"] = stake["Scratcher_group"] = 0;
    ASSERT_TRUE(game.runtime().GetBetListVegasTable()->Parse(stakes));
    for (const auto type : kBothGames) {
        win(type);
        const int multiplier = drawn();
        play();
        // Drops the sounds made up to here, so that the click counted below can only come from the
        // game going on.
        game.takeSounds();
        watch(multiplier);
        // The card goes on with the click of its button, the wheel without.
        EXPECT_THAT(game.takeSounds(), testing::Contains(testing::HasSubstr("1_button.")).Times(wheel ? 0 : 1));
        expectPaidOnce(multiplier);
    }
}

TEST_F(BonusGame, TheWheelStopsOnTheSegmentThatPaysThroughTurnsOfTheDevice) {
    for (int round = 0; round < 3; ++round) {
        win(VQ_MIN_GAME_WHEEL);
        const int multiplier = drawn();
        game.run(4);
        game.turn();
        // Together 10.4 seconds, with a turn in the middle of the spin. By then the wheel has
        // stopped, but the game has not gone on by itself, which expectResult() needs because it
        // wants nothing paid.
        game.run(6.4);
        expectResult(multiplier);
        watch(multiplier);
        expectPaidOnce(multiplier);
    }
}

TEST_F(BonusGame, TheCardIsScratchedByTapsAndStrokesAndPaysItsMatches) {
    win(VQ_MIN_GAME_SCRATCHER);
    const int multiplier = sumOfMatchingCells();
    const auto stroke = [&](int from, int to) {
        // The cells are looked up for each stroke, because a turn of the device changes where they
        // are.
        game.drag(member(cell(from)).worldPosition(), member(cell(to)).worldPosition());
    };
    stroke(1, 4);
    stroke(8, 5);
    game.turn();
    stroke(9, 11);
    // The strokes have covered cells 1 to 11. A tap on a scratched cell must not count as the
    // missing twelfth, so the multiplier stays hidden.
    game.tap(member(cell(1)));
    game.run(kLongerThanAnyGame);
    EXPECT_FALSE(member("m_pMultValue").isVisible());

    game.tap(member(cell(12)));
    watch(multiplier);
    expectPaidOnce(multiplier);
}

TEST_F(BonusGame, AMultiplierThatNoCardReachesIsPaidInFull) {
    // With a single row in the table the draw is certain to be 90.
    game.runtime().GetScratcherTable()->Parse(ParseJson(R"([{"ID": 1, "GroupID": 1, "Multiplier": 90, "Scale": 1}])"));
    win(VQ_MIN_GAME_SCRATCHER);
    EXPECT_EQ(sumOfMatchingCells(), 81);
    play();
    // The cells add up to 81 only, so drawn() would give the wrong figure here. The multiplier
    // from the table decides the payment.
    watch(90);
    expectPaidOnce(90);
}

TEST_F(BonusGame, ACoveredGameLeavesTheCoverAloneAndWaitsForContinue) {
    for (VQMinGameType type : kBothGames) {
        win(type);
        const int multiplier = drawn();
        play();
        VQCCBDialog::Push(kCover);
        // Long enough for the result to fall due while the cover is on top. The game must neither
        // close the cover nor open its own win dialog over it.
        game.run(kLongerThanAnyGame);
        ASSERT_EQ(topLayout(), kCover);
        tap(game, "onClose");
        waitFor<VQBonusGameLayer>(game);
        expectResult(multiplier);
        EXPECT_FALSE(findButton("onSpinAgain"));

        const engine::Handle<engine::Button> button = findButton("onContinue");
        ASSERT_TRUE(button);
        game.tap(*button);
        // A second press on the button that has just been tapped, sent to it directly. The handle
        // keeps the button alive for that, and the win must still be paid once.
        button->activate();
        expectPaidOnce(multiplier);
    }
}

TEST_F(BonusGame, AGameSweptAwayStillPays) {
    for (VQMinGameType type : kBothGames) {
        win(type);
        const int multiplier = drawn();
        // The dialog is removed without any button pressed, so the payment cannot depend on
        // Continue. The chips on screen have to follow the profile too.
        navigator().PopAndRemoveTillOne();
        game.run(kLongerThanAnyGame);
        EXPECT_EQ(credited(), base * multiplier);
        EXPECT_EQ(navigator().GetViewChips(), game.profile().GetChips());
    }
}

TEST_F(BonusGame, QuittingDuringTheSpinKeepsTheWin) {
    win(VQ_MIN_GAME_WHEEL);
    const int multiplier = drawn();
    // The back key asks whether to quit while the wheel is still turning. The profile is read
    // after the game has ended.
    game.pressBack();
    waitFor<VQExitLayer>(game);
    tap(game, "TapYes");
    EXPECT_TRUE(game.hasEnded());
    EXPECT_EQ(credited(), base * multiplier);
}

TEST_F(BonusGame, ClosingTheWindowDuringTheSpinKeepsTheWin) {
    win(VQ_MIN_GAME_WHEEL);
    const int multiplier = drawn();
    // No dialog is answered on this way out, so the win has to be credited by the shutdown itself.
    game.enterBackground();
    game.phone().shutDown();
    EXPECT_EQ(credited(), base * multiplier);
}

TEST_F(BonusGameInClassic, ATableThatArrivesDuringTheSpinDoesNotChangeTheWheel) {
    win(VQ_MIN_GAME_WHEEL);
    const int multiplier = drawn();
    Json::Value rows = game.runtime().GetWheelTable()->toJSON();
    // No row holds the drawn multiplier any more. A wheel that looked it up again, above all when
    // the turn builds its twin, would show a different result.
    for (Json::Value& row : rows) row["Multiplying_factor"] = multiplier + 1;
    ASSERT_TRUE(game.runtime().GetWheelTable()->Parse(rows));
    game.turn();
    playToTheButtons();
    expectResult(multiplier);
}

TEST_F(BonusGameInClassic, TheTwinCarriesOnAfterATurnAtAnyMoment) {
    for (VQMinGameType type : kBothGames) {
        // From before the start, through the spin and the moments around its end, to a result that
        // is waiting for a button.
        for (double seconds : {0.0, 3.0, 9.0, 9.8, kLongerThanAnyGame}) {
            SCOPED_TRACE(seconds);
            win(type);
            const int multiplier = drawn();
            const std::string layout = topLayout();
            play();
            game.run(seconds);
            game.turn();
            // Each orientation has a layout of its own, so a new name proves that the twin has
            // taken over.
            EXPECT_NE(topLayout(), layout);
            game.run(kLongerThanAnyGame);
            expectResult(multiplier);
            tap(game, "onContinue");
            EXPECT_EQ(credited(), base * multiplier);
        }
    }
}

TEST_F(BonusGameInClassic, TryingAgainCostsGoldOnceAndOnlyTheLastResultPays) {
    for (VQMinGameType type : kBothGames) {
        win(type);
        playToTheButtons();
        const int64_t price = game.level().GetItemPrice(VQ_MERCHANDISE_SPIN_AGAIN);
        EXPECT_EQ(numberIn("m_pLabelSpinAgainPrice"), price);
        // Enough gold for two tries, so a second charge would go through and be noticed rather
        // than fail for lack of gold.
        game.profile().IncreaseGold(2 * price);
        navigator().RefreshViewValues();
        const int64_t gold = game.profile().GetGold();

        // The position is kept because the second tap has to hit the same spot after the first one
        // has taken effect.
        const engine::Vec2 button = findButton("onSpinAgain")->worldPosition();
        game.tap(button);
        game.tap(button);
        waitFor(game);
        EXPECT_EQ(game.profile().GetGold(), gold - price);
        EXPECT_EQ(shownWin(), base);
        EXPECT_FALSE(findButton("onContinue"));

        playToTheButtons();
        // Read after the second play: the first result is given up, and this one is applied to the
        // plain win, not to the earlier product.
        const int multiplier = drawn();
        expectResult(multiplier);
        tap(game, "onContinue");
        expectPaidOnce(multiplier);
    }
}

TEST_F(BonusGameInClassic, TryingAgainWithoutGoldOpensTheShopAndKeepsTheResult) {
    win(VQ_MIN_GAME_WHEEL);
    playToTheButtons();
    const int multiplier = drawn();
    game.profile().DecreaseGold(game.profile().GetGold());
    navigator().RefreshViewValues();
    tap(game, "onSpinAgain");
    ASSERT_EQ(topLayout(), "Shop.ccbi");
    // The turn happens with the shop on top, so the wheel beneath must come back in the other
    // orientation with its result intact and unpaid.
    game.turn();
    waitFor(game).Close();

    waitFor<VQLotteryLayer>(game);
    expectResult(multiplier);
    tap(game, "onContinue");
    expectPaidOnce(multiplier);
}

TEST_F(BonusGame, WheelGallery) {
    showInGallery(VQ_MIN_GAME_WHEEL, {"", 2}, false);
    showInGallery(VQ_MIN_GAME_WHEEL, {"result", 10}, false);
}

TEST_F(BonusGame, CardGallery) {
    showInGallery(VQ_MIN_GAME_SCRATCHER, {"", 0.5}, false);
    // The card is played here, unlike above, because it shows no result until it has been
    // scratched.
    showInGallery(VQ_MIN_GAME_SCRATCHER, {"stars", 3.85}, true);
}

TEST_F(BonusGameInClassic, Gallery) {
    for (VQMinGameType type : kBothGames) showInGallery(type, {"result", kLongerThanAnyGame}, true);
}

}  // namespace

/*
 * Buys items at the table and checks the gold, the piles and the dialog on top afterwards. A
 * purchase runs from a button on the table through the item dialog and back to the table, and the
 * helpers of the fixture follow that path. Other tests tap at awkward moments: while cards fly,
 * during the automatic collecting, after the desk is cleared, or without enough gold. The last
 * test loads the collect button alone from a layout without timelines.
 */
#include "Classes/View/Table/VQAllClearedLayer.h"
#include "Classes/View/Table/VQCollectAllLayer.h"
#include "Classes/View/Table/VQUseItemLayer.h"
#include "tests/Classes/View/Table/TableFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/LogCapture.h"

using testing::IsEmpty;

namespace {

class TableItems : public TableFixture {
protected:
    // Buys what the open dialog offers, and expects the price that it showed to be taken.
    void confirm() {
        test::waitFor<VQUseItemLayer>(game);
        // The price is read before the tap, since the dialog that shows it is gone once the
        // purchase is made.
        const std::int64_t left = game.profile().GetGold() - std::stoi(test::labelText("m_pItemPrice"));
        test::tap(game, "onBuy");
        EXPECT_EQ(game.profile().GetGold(), left);
        EXPECT_TRUE(test::isOnTop<VQGameLayer>());
    }
    void buy(const std::string& selector) {
        test::tap(game, selector);
        confirm();
    }
};
using TableItemsInClassic = TableItems;

TEST_F(TableItems, ASpentStockOffersAnotherFlip) {
    while (!level->GetPokerList(kStock).empty()) test::playStep(game, {kStock, kWaste, 1});
    ASSERT_EQ(test::labelText("m_pFlipLeftLabel"), "0 MORE");
    // With the stock empty and no flip left, a hint may propose another move but not turning the
    // waste over.
    EXPECT_FALSE(test::table().DoHint() && level->GenHintStep().IsRecycle());
    // All 24 stock cards now lie in the waste. Turning them over without a flip left opens the
    // offer, which confirm() accepts.
    test::playStep(game, {kWaste, kStock, 24});
    confirm();
    EXPECT_EQ(test::labelText("m_pFlipLeftLabel"), "1 MORE");

    // This time the bought flip is there, so the waste goes back to the stock. The undo below must
    // return both the cards and the flip.
    test::playStep(game, {kWaste, kStock, 24});
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(pile(kWaste), "");
    test::tap(game, "onUndo");
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(pile(kStock), "");
    EXPECT_EQ(test::labelText("m_pFlipLeftLabel"), "1 MORE");
}

TEST_F(TableItems, ShuffleMixesTheHiddenCardsWhileTheTableIsLocked) {
    const std::string stock = pile(kStock);
    buy("onShuffle");
    // Tapped without waiting for the shuffle to end. A touch that got through would draw a card,
    // and the waste would not be empty below.
    game.tap(test::pointOnPile(kStock));
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_NE(pile(kStock), stock);
    EXPECT_EQ(pile(kWaste), "");
}

TEST_F(TableItems, AFreeCardComesFromAnywhere) {
    // The aces lie in the stock, in the waste, hidden in a column and on top of one.
    lay({{kWaste, "AH 9D"}, {kFirst, "-AD -5C 9H"}, {kSecond, "-6C AC"}});
    // One purchase for each suit brings home one ace, wherever it lies, so the count of cards at
    // home follows the loop variable.
    for (int home = 1; home <= kSuitCount; ++home) {
        buy("onFreeCard");
        EXPECT_THAT(faults(), IsEmpty());
        EXPECT_EQ(level->GetWinCards(), home);
    }
    // The ace of clubs lay on this six, which must have turned face up once it was uncovered.
    EXPECT_EQ(pile(kSecond), "6C");
}

TEST_F(TableItems, AFreeCardMayBeBoughtWhileOtherCardsFly) {
    buy("onShuffle");
    buy("onFreeCard");
    // Half a second lets the first free card get under way without waiting for the table to come
    // to rest.
    game.run(0.5);
    buy("onFreeCard");
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(level->GetWinCards(), 2);
}

TEST_F(TableItems, ADeskClearedByAFreeCardIsCelebratedAndSellsNothingMore) {
    layAlmostCleared();
    test::playRoundOnTable(game, 3);
    buy("onFreeCard");
    // Tapped right after the purchase that cleared the desk, before the celebration, and no dialog
    // may open.
    test::tap(game, "onFreeCard");
    EXPECT_TRUE(test::isOnTop<VQGameLayer>());
    EXPECT_TRUE(game.runUntil(test::isOnTop<VQAllClearedLayer>));
}

TEST_F(TableItems, NoneIsOfferedDuringCollectAll) {
    layAlmostCleared();
    game.run(0.5);
    test::tap(game, "onCollectAll");
    for (const char* item : {"onFreeCard", "onAddFlip", "onShuffle"}) {
        test::tap(game, item);
        EXPECT_TRUE(test::isOnTop<VQGameLayer>()) << item;
    }
    // Shows that the taps above fell within the collecting and not after its end.
    EXPECT_FALSE(level->IsFinished());
}

TEST_F(TableItems, AnOpenOfferSellsNothingOnceTheDeskIsCleared) {
    const std::int64_t gold = game.profile().GetGold();
    test::tap(game, "onFreeCard");
    test::waitFor<VQUseItemLayer>(game);
    // Finishes the round on the level while the offer is still open, so the purchase has to check
    // the state again when it is confirmed.
    test::playRound(*level);
    test::tap(game, "onBuy");
    EXPECT_EQ(game.profile().GetGold(), gold);
}

TEST_F(TableItems, TooLittleGoldLeadsToAnOfferOfMoreAndBack) {
    game.profile().DecreaseGold(game.profile().GetGold());
    test::tap(game, "onFreeCard");
    test::waitFor<VQUseItemLayer>(game);
    test::tap(game, "onBuy");
    // The table, the item dialog and the offer of more gold lie on one another. They are closed
    // from the top down, back to the table.
    EXPECT_EQ(VQCCBDialog::GetDialogStack().size(), 3u);
    test::waitFor(game).Close();
    test::tap(game, "onClose");
    EXPECT_TRUE(test::isOnTop<VQGameLayer>());
    EXPECT_EQ(level->GetWinCards(), 0);
}

TEST_F(TableItemsInClassic, ShuffleAllDealsAfreshWithTheTopCardsFaceUpUntilTheFirstMove) {
    const std::string stock = pile(kStock);
    game.profile().SetPlayingMode(VQ_GAME_MODE_NONE);  // as in a copy from the server that lacks it
    buy("onReShuffle");
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_NE(pile(kStock), stock);
    for (const auto column : kColumnPiles) EXPECT_TRUE(level->GetTopCard(column)->visible);

    test::playStep(game, {kStock, kWaste, 1});
    // The first move has been made, so the button for dealing afresh must be gone from the table.
    EXPECT_EQ(test::findButton("onReShuffle"), nullptr);
}

TEST(CollectAllButton, WithoutTimelinesItSaysSoAndStillShowsAndHides) {
    test::Game game;
    const test::LayoutFiles files;
    // The capture has to exist before the layout is loaded, since the error is logged during
    // loading.
    const test::LogCapture log;
    const std::string layout = files.write("Plain", R"(<VQCollectAllLayer><node/></VQCollectAllLayer>)");
    const auto button = VQCCBDialog::LoadFromFile(layout, nullptr, false).as<VQCollectAllLayer>();
    ASSERT_TRUE(button);
    EXPECT_THAT(log.errors(), testing::Contains(testing::HasSubstr("the animation manager should not be null.")));
    EXPECT_FALSE(button->isVisible());
    button->show();
    EXPECT_TRUE(button->isVisible());
    button->hide();
    EXPECT_FALSE(button->isVisible());
}

}  // namespace

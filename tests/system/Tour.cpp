/*
 * Drives the game by stepping frames and tapping buttons, with its choices drawn from m_dice.
 * Waiting goes through runUntil, which steps a frame, tests the goal and otherwise answers the
 * dialog on top, so that a chain of dialogs cannot block the way. A tour closes what is open,
 * finishes a round that it finds on the table, visits two screens, then starts a round if none is
 * running and finishes it. The interruption strikes on a random frame, or at the latest just
 * before that last round is finished.
 */
#include "tests/system/Tour.h"

#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/View/Table/VQBasicGameLayer.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "engine/base/Clock.h"
#include "tests/support/Require.h"
#include "tests/support/Table.h"

namespace test {
namespace {

constexpr float kFrameSeconds = 0.25f;
// Enough for the dialogs of every player level in a row.
constexpr int kPatienceFrames = 4000;

// The buttons that lead on or out, the better first.
constexpr const char* kWaysOn[] = {"onCollect", "onContinue", "onScratch", "TapNewGame", "onClose", "onOK",
                                   "onOk",      "Done",       "onNo",      "TapNo",      "onClaim", "onPlay"};

// The bottom screen is itself an entry of the dialog stack, so a size of one means that nothing
// lies over it.
bool isOnBottomScreen() {
    return VQCCBDialog::GetDialogStack().size() == 1 && topDialog().IsCanOperate();
}

bool isOnRunningTable() {
    return findTable() && table().GetLevel()->isInGame;
}

}  // namespace

void Tour::run(std::function<void()> interruption) {
    m_interruption = std::move(interruption);
    closeDialogs();
    if (!isBasic() && findTable()) finishRound();
    for (int visit = 0; visit < 2; ++visit) visitScreen();
    // A random tap during the visits may already have started a round.
    if (!isOnRunningTable()) startRound();
    // Does nothing if a frame has already run the interruption.
    interrupt();
    if (isOnRunningTable()) finishRound();
}

void Tour::frame() {
    // One frame in 40 on average, and no dice are drawn once the interruption is spent.
    if (m_interruption && m_dice.below(40) == 0) interrupt();
    // The clock moves first, so that the update already sees the time of the new frame.
    engine::Clock::advance(kFrameSeconds);
    m_game.phone().update(kFrameSeconds);
}

void Tour::interrupt() {
    if (!m_interruption) return;
    // Empties m_interruption before calling it, so an interruption that itself leads back to
    // frame() is not started again.
    std::exchange(m_interruption, {})();
    ++m_interruptions;
}

void Tour::runUntil(const char* goal, const std::function<bool()>& isReached) {
    // The comma makes at least one frame pass before the goal is first tested, even if it holds
    // already. The goal is tested before any answer, so a dialog that is part of the goal is left
    // alone. 4000 frames of 0.25 seconds are 1000 seconds of game time.
    for (int frames = 0; frame(), !isReached(); ++frames) {
        require(frames < kPatienceFrames, std::string("no way to ") + goal + " from " + topLayout());
        answerTopDialog();
    }
}

// ---- Screens

void Tour::visitScreen() {
    openAnyScreen();
    for (int taps = 0; taps < 2; ++taps) {
        for (int frames = 0; frames < 3; ++frames) frame();
        tapAnyButton();
    }
    // Drawing costs more than all the rest.
    if (m_dice.below(20) == 0) m_game.drawIfNeeded();
    closeDialogs();
}

void Tour::openAnyScreen() {
    if (isBasic()) {
        const char* buttons[] = {"TapButtonGame", "TapButtonOption", "TapButtonScore", "TapButtonHelp"};
        if (const auto* button = findButton(m_dice.pick(buttons))) m_game.tap(*button);
        return;
    }
    if (findTable()) return navigator().ShowSettingLayer();
    switch (m_dice.below(8)) {
        case 0: return navigator().ShowShop(m_dice.below(2));
        case 1: return navigator().ShowSettingLayer();
        case 2: return navigator().ShowRewardedVideoLayer();
        case 3: return openBetScreen();
        case 4: m_game.enterBackground(); return m_game.enterForeground();
        // Five hours may stay within the same day, while 25 hours always lead to another date.
        case 5: return m_game.skip(m_dice.below(2) ? 5 * 3600 : 25 * 3600);
        default:
            if (const auto* button = findButton(m_dice.below(2) ? "onShowBonus" : "onTask")) m_game.tap(*button);
    }
}

void Tour::tapAnyButton() {
    // Videos and purchases end on a Java thread, in their own time.
    if (topLayout() == "RewardVideo.ccbi" || topLayout() == "ExitLayer.ccbi") return;
    std::vector<const engine::Button*> buttons;
    // The buttons are gathered first and tapped after the walk, since a tap may change the tree
    // that is being walked. Disabled buttons are kept, so they get tapped too.
    topDialog().forEachDescendant([&](const engine::Node& node) {
        const auto* button = dynamic_cast<const engine::Button*>(&node);
        if (button && isSeen(node) && button->selector() != "Quit") buttons.push_back(button);
    });
    if (!buttons.empty()) m_game.tap(*m_dice.pick(buttons));
}

void Tour::answerTopDialog() {
    // The bottom screen needs no answer, and a dialog that cannot be operated yet is left for a
    // later frame.
    if (VQCCBDialog::GetDialogStack().size() < 2 || !topDialog().IsCanOperate()) return;
    // A forced update is meant to have no way on.
    if (topLayout() == "UpdateNow.ccbi") return topDialog().Close();
    // The first enabled button in the order of kWaysOn wins: a dialog with both onClose and onPlay
    // is closed. The back key is used only when none of them will do.
    for (const char* selector : kWaysOn) {
        const auto* button = findButton(selector);
        if (button && button->isEnabled()) return m_game.tap(*button);
    }
    m_game.pressBack();
}

void Tour::closeDialogs() {
    runUntil("the screen below", isOnBottomScreen);
}

// ---- A round

void Tour::openBetScreen() {
    const bool vegas = isGameVersionFairOrigin() || m_dice.below(2);
    std::vector<int> ids;
    vegas ? m_game.runtime().GetThemeVegasTable()->populateThemeIds(ids)
          : m_game.runtime().GetThemeClassicTable()->populateThemeIds(ids);
    const int id = m_dice.pick(ids);
    const VQDeskSchemeType scheme = m_game.runtime().getSchemeFromIndex(vegas, id);
    vegas ? navigator().ShowSelectBetLayer(scheme, id, false)
          : navigator().ShowClassicSelectBetLayer(scheme, id, false);
}

// A stake may be out of the player's reach, and then no round starts.
void Tour::startRound() {
    if (isBasic()) return closeDialogs();
    openBetScreen();
    for (int frames = 0; frames < 4; ++frames) frame();
    // Without this button nothing is tapped, and closeDialogs() leads back from the bet screen.
    // run() therefore asks again whether a round is running.
    if (const auto* button = findButton("onPlay")) m_game.tap(*button);
    closeDialogs();
}

void Tour::useAnyItem() {
    const char* items[] = {"onAddFlip", "onShuffle", "onFreeCard", "onReShuffle"};
    if (const auto* button = findButton(m_dice.pick(items))) m_game.tap(*button);
    for (int frames = 0; frames < 3; ++frames) frame();
    if (const auto* button = findButton("onBuy")) m_game.tap(*button);
}

// A few moves on the table, and more behind its back.
void Tour::playCards() {
    VQPokerLevel& level = m_game.level();
    // A round that is over counts as at rest; otherwise the wait for its table could run out of
    // patience.
    const auto isAtRest = [&] { return !level.isInGame || (isOnBottomScreen() && isTableAtRest()); };
    // The wait stands before the comma, so it runs before each move and once more after the last:
    // two moves make three waits. The code below the loop thus starts from a settled table.
    for (int moves = 0; runUntil("a table at rest", isAtRest), moves < 2 && level.isInGame; ++moves) {
        require(tableFaults().empty(), "the table does not show the round");
        if (!isBasic() && m_dice.below(5) == 0) {
            useAnyItem();
        } else if (level.CanUnDo() && m_dice.below(2)) {
            table().DoUndo();
        } else {
            playRound(level, 1, [&](VQPokerStep step) { playStep(m_game, step); });
        }
    }
    if (!level.isInGame) return;
    playRound(level, 5);
    // Half of the time all cards go home, which wins the round. Otherwise the goal is from 0 to
    // kCardCount - 1, and if that many are home already, no card is freed.
    const int wanted = m_dice.below(2) ? kCardCount : m_dice.below(kCardCount);
    while (level.GetWinCards() < wanted) level.FreeCard();
    // Needed because the steps and freed cards above went straight to the level, not through the
    // table.
    showDesk(m_game);
}

void Tour::finishRound() {
    const auto level = m_game.runtime().GetCurrentLevel();
    // Kept as a copy from before play, because the end of a basic round is recognised by the flag
    // having changed.
    const std::string flag = level->getPlayLevelFlag();
    // A stored or received profile may hold a debt, which the game keeps; a round must not make one.
    const bool solvent = m_game.profile().GetChips() >= 0 && m_game.profile().GetGold() >= 0;
    // An interruption may change the profile, so the check for debt at the end is made only if
    // this count has not moved.
    const int interruptions = m_interruptions;
    playCards();
    // A round that is won ends by itself; one that is still open has to be ended here.
    if (level->isInGame && !level->IsFinished()) {
        isBasic() ? navigator().GetBasicGameLayer()->DoNewGame() : navigator().GetGameLayerLogic()->EndGame();
    }
    // The payout clears the flag, and the next basic round brings another.
    runUntil("the round's end", [&] { return isBasic() ? level->getPlayLevelFlag() != flag : !level->isInGame; });
    closeDialogs();
    // In the basic game the flag already belongs to the next round, so only the other games can be
    // asked for an empty one.
    require(isBasic() || level->getPlayLevelFlag().empty(), "the round was not paid");
    if (solvent && interruptions == m_interruptions) {
        require(m_game.profile().GetChips() >= 0 && m_game.profile().GetGold() >= 0, "the round left a debt");
    }
}

}  // namespace test

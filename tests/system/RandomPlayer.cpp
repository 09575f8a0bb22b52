/*
 * Drives the game with one random action at a time: taps, drags, keys, phone events and jumps of
 * the clock. Each action is drawn from a weighted table, and the current mood decides which column
 * of weights counts. Purposeful play follows hints and buttons that lead on, while wild play
 * spreads over everything. Actions share one finger, whose state outlives an action, so those that
 * tap or drag lift it first. What is done goes to the journal. A separate search brings the game
 * back to its first screen by trying buttons until it rests there.
 */
#include "tests/system/RandomPlayer.h"

#include <set>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/DBStore.h"
#include "Classes/View/Table/VQTableSupport.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "libKelSDK/core/KelString.h"
#include "tests/support/Table.h"
#include "tests/system/Inspector.h"

using engine::Button;
using engine::Clock;
using engine::Director;
using engine::Vec2;

namespace test {
namespace {

// In pixels; small, since drawing is the dearest thing that a run does.
constexpr std::pair<int, int> kSizes[] = {{320, 480}, {270, 585}, {384, 512}, {512, 384}, {640, 360},
                                          {480, 320}, {400, 400}, {401, 400}, {200, 700}, {720, 240}};
// In seconds, from one second to three days. Used both for stays in the background and for moving
// the clock.
constexpr int kAbsences[] = {1, 40, 20 * 60, 5 * kSecondsPerHour, kSecondsPerDay, 3 * kSecondsPerDay};
constexpr int kMostTapsToFirstScreen = 80;
constexpr double kLongestWait = 130;  // the waiting layer gives up after two minutes

// onCollect stands in both sets. tapButton asks this set first, so there it counts as a way in,
// while tryWayOut looks at the other alone.
const std::set<std::string> kWaysIn = {"onEnter",       "onPlay",   "onClaim",     "onCollect", "onScratch",
                                       "onWinningDeal", "onUnlock", "onSpinAgain", "onTask"};
const std::set<std::string> kWaysOut = {"onClose",    "onEndGame", "onYes",   "onCollect",
                                        "onContinue", "Done",      "TapDone", "TapNo"};

// Those of the top dialog that a finger can reach without scrolling.
std::vector<const Button*> reachableButtons() {
    std::vector<const Button*> buttons;
    if (!VQCCBDialog::GetTopDialog()) return buttons;
    topDialog().forEachDescendant([&](const engine::Node& node) {
        const auto* button = dynamic_cast<const Button*>(&node);
        // A button must also accept a touch at its own centre, since that is where it will be
        // tapped.
        if (!button || !button->isEnabled() || !isSeen(node) || !button->hitTest(centerOf(node))) return;
        if (Director::instance().scene()->bounds().contains(centerOf(node))) buttons.push_back(button);
    });
    return buttons;
}

bool isReady() {
    if (!navigator().IsStarted() || !VQCCBDialog::GetTopDialog() || !topDialog().IsCanOperate()) return false;
    // A game layer must also have its table at rest, or a move would fall into a running deal or
    // animation.
    return !isOnTop<VQGameLayerBase>() || isTableAtRest();
}

bool isPlaying() {
    return isOnTop<VQGameLayerBase>() && isReady() && table().GetLevel()->isInGame;
}

}  // namespace

// The columns are the purposeful and the wild weight. They add up to 391 and 290, so getOn is
// drawn in about 77% of purposeful picks and 7% of wild ones.
const RandomPlayer::Action RandomPlayer::kActions[] = {
    {&RandomPlayer::getOn, 300, 20},
    {&RandomPlayer::tapButton, 20, 60},
    {&RandomPlayer::tapAnywhere, 10, 40},
    {&RandomPlayer::tapTwice, 10, 30},
    {&RandomPlayer::tapTwoInOneFrame, 5, 20},
    {&RandomPlayer::drag, 15, 30},
    {&RandomPlayer::holdOrLetGo, 2, 20},
    {&RandomPlayer::cancelTouch, 2, 10},
    {&RandomPlayer::pressBack, 4, 15},
    {&RandomPlayer::turn, 4, 6},
    {&RandomPlayer::resize, 1, 3},
    {&RandomPlayer::loseGlContext, 1, 2},
    {&RandomPlayer::visitBackground, 4, 8},
    {&RandomPlayer::setClock, 2, 4},
    {&RandomPlayer::stutter, 3, 8},
    {&RandomPlayer::draw, 3, 4},
    {&RandomPlayer::wait, 5, 10},
};

// Keeps references, so all four must outlive the player.
RandomPlayer::RandomPlayer(Game& game, FickleWorld& world, Dice& dice, Journal& journal)
    : m_game(game), m_world(world), m_dice(dice), m_journal(journal) {}

void RandomPlayer::act() {
    // Drawn once per action, so a wild spell lasts 25 actions on average and a purposeful one
    // about 33.
    if (m_dice.percent(m_mood == Mood::Wild ? 4 : 3)) m_mood = m_mood == Mood::Wild ? Mood::Purposeful : Mood::Wild;
    const Action action = m_dice.pickWeighted(kActions, [this](const Action& action) {
        return m_mood == Mood::Wild ? action.wildWeight : action.purposefulWeight;
    });
    (this->*action.perform)();
    // Half the time no extra frames pass, so the next action may meet whatever this one has just
    // started.
    if (m_dice.percent(50)) m_game.step(m_dice.between(1, 20));
    m_game.takeSounds();
}

// ---- With a purpose

// It does not wait long, so that the other actions also fall into deals, spins and celebrations.
void RandomPlayer::getOn() {
    letGo();
    if (!waitUntilReady(1)) return m_journal.note("wait to get on");
    // With nothing to tap, time may bring a button, or a drag may scroll one into reach.
    if (reachableButtons().empty()) return m_dice.percent(50) ? wait() : drag();
    // During a round, 12% of the calls tap a button, about 13% play ahead and 75% play the hint.
    if (!isPlaying() || m_dice.percent(12)) return tapButton();
    m_dice.percent(15) ? playAhead() : playHint();
}

void RandomPlayer::playHint() {
    const VQPokerStep step = table().GetLevel()->GenHintStep();
    // A hint may be to recycle the pile when that is not allowed at the moment. Then, as without
    // any hint, a button is tapped.
    if (!step.IsValid() || (step.IsRecycle() && !table().GetLevel()->CanFlipCard())) return tapButton();
    m_journal.note("play " + textOf(step));
    playStep(m_game, step, m_dice.percent(50) ? Gesture::Tap : Gesture::Drag);
}

// Spares the run most of a round's moves, but leaves its end to the fingers.
void RandomPlayer::playAhead() {
    m_journal.note("play ahead");
    VQPokerLevel& level = *table().GetLevel();
    const int cardsHome = m_dice.between(40, kCardCount - 2);
    // Static, because the level is left with a pointer to it after this call.
    static DBStore store(VQ_DBDATA_LAST_LEVEL);
    const VQGameRuntime& runtime = m_game.runtime();
    level.Init(nullptr, runtime.GetUserData(), runtime.GetSetting());  // Saving each move would take most of the run.
    // The limit of 200 ends the loop if moves go round in circles without bringing cards home. It
    // also ends when no move is left.
    for (int left = 200; left > 0 && level.GetWinCards() < cardsHome && playRound(level, 1) > 0;) --left;
    // Puts the store back, or later moves in this round would not be saved.
    level.Init(&store, runtime.GetUserData(), runtime.GetSetting());
    // The moves were made on the level alone, so the table has yet to show them.
    showDesk(m_game);
}

void RandomPlayer::tapButton() {
    const auto buttons = reachableButtons();
    if (buttons.empty()) return tapAnywhere();
    // With one way in, one way out and one other button, the chances are 8, 3 and 1 in 12. In a
    // wild mood or during a round all are equal.
    const Button* button = m_dice.pickWeighted(buttons, [this](const Button* button) {
        if (m_mood == Mood::Wild || isPlaying()) return 1;
        return kWaysIn.count(button->selector()) ? 8 : kWaysOut.count(button->selector()) ? 3 : 1;
    });
    // Taken before the finger is lifted, since letting go may itself set something off and take
    // the button away.
    const Vec2 point = centerOf(*button);
    note("tap", point);
    letGo();
    m_game.tap(point);
}

// ---- Fingers

Vec2 RandomPlayer::anyPoint() {
    const engine::Size screen = Director::instance().visibleSize();
    return {m_dice.upTo(screen.width), m_dice.upTo(screen.height)};
}

Vec2 RandomPlayer::aim() {
    if (isOnTop<VQGameLayerBase>() && findTable() && m_dice.percent(60)) {
        const VQPokerListPosition pile = m_dice.pick(kAllPiles);
        // Picks from -1 up to the top card: with a top index of 4, any of -1 to 4. The max keeps
        // the range from turning round on an empty pile.
        return pointOnCard(pile, m_dice.between(-1, std::max(table().GetLevel()->GetTopCardIndex(pile), -1)));
    }
    const auto buttons = reachableButtons();
    return buttons.empty() || m_dice.percent(25) ? anyPoint() : centerOf(*m_dice.pick(buttons));
}

// Must be called before the touch, since it lists the buttons that are under the point now.
void RandomPlayer::note(const std::string& what, Vec2 point) {
    std::string text = FormatStr("%s at %.0f %.0f", what.c_str(), point.x, point.y);
    for (const Button* button : reachableButtons()) {
        if (button->hitTest(point)) text += " " + button->selector();
    }
    m_journal.note(text);
}

void RandomPlayer::letGo() {
    // The flag is cleared along with the release, so calling this with no finger down does
    // nothing.
    if (std::exchange(m_fingerDown, false)) m_game.release();
}

void RandomPlayer::tapAnywhere() {
    letGo();
    const Vec2 point = m_dice.percent(50) ? anyPoint() : aim();
    note("tap", point);
    m_game.tap(point);
}

void RandomPlayer::tapTwice() {
    letGo();
    const Vec2 point = aim();
    note("tap twice", point);
    m_game.tap(point);
    m_game.step(m_dice.between(0, 10));
    // The point is not aimed again, so the second tap may hit what the first one opened.
    m_game.tap(point);
}

void RandomPlayer::tapTwoInOneFrame() {
    letGo();
    // Both points are chosen before the first touch. The touches go straight to the phone, in
    // pixels, so no frame passes until the step below.
    for (const Vec2 point : {aim(), aim()}) {
        note("tap within the frame", point);
        const Vec2 pixel = Director::instance().worldToPixel(point);
        m_game.phone().touch(host::Touch::Began, pixel.x, pixel.y);
        m_game.phone().touch(host::Touch::Ended, pixel.x, pixel.y);
    }
    m_game.step();
}

void RandomPlayer::drag() {
    letGo();
    const Vec2 from = aim(), to = aim();
    note(FormatStr("drag to %.0f %.0f from", to.x, to.y), from);
    m_game.drag(from, to, m_dice.between(1, 8));
}

// The finger stays down through whatever needs no finger, such as a turn or the back key.
void RandomPlayer::holdOrLetGo() {
    if (m_fingerDown) {
        m_journal.note("let go");
        return letGo();
    }
    const Vec2 point = aim();
    note("hold", point);
    m_game.press(point);
    if (m_dice.percent(50)) m_game.moveTo(aim());
    m_fingerDown = true;
}

void RandomPlayer::cancelTouch() {
    // Without a finger down there is nothing to cancel, so one is put down first.
    if (!m_fingerDown) holdOrLetGo();
    m_journal.note("the touch is cancelled");
    m_game.cancelTouch();
    // Cleared by hand, as letGo would send a release after the cancel.
    m_fingerDown = false;
}

void RandomPlayer::pressBack() {
    m_journal.note("back key");
    m_game.pressBack();
}

// ---- The phone

void RandomPlayer::turn() {
    m_journal.note("turn");
    m_game.turn();
}

void RandomPlayer::resize() {
    const auto [width, height] = m_dice.pick(kSizes);
    m_journal.note(FormatStr("resize to %dx%d", width, height));
    m_game.resize(width, height);
}

void RandomPlayer::loseGlContext() {
    m_journal.note("lose the GL context");
    m_game.loseGlContext();
    if (m_dice.percent(50)) draw();
}

void RandomPlayer::visitBackground() {
    const int seconds = m_dice.pick(kAbsences);
    m_journal.note(FormatStr("background for %d s", seconds));
    m_game.enterBackground();
    m_game.skip(seconds);
    if (m_dice.percent(15)) turn();
    m_game.enterForeground();
}

void RandomPlayer::setClock() {
    // May go backwards too: 40 and -1 set the clock back by 40 seconds. The game stays in the
    // foreground meanwhile.
    const int seconds = m_dice.pick(kAbsences) * (m_dice.percent(50) ? 1 : -1);
    m_journal.note(FormatStr("set the clock by %d s", seconds));
    Clock::freeze(Clock::wall() + seconds);
    m_game.step();
}

void RandomPlayer::stutter() {
    const float seconds = m_dice.upTo(4);
    m_journal.note(FormatStr("a frame of %.2f s", seconds));
    // The clock moves by the same amount as the frame, so that both tell the same time.
    Clock::advance(seconds);
    m_game.server();  // Waits for the replies, as every frame does.
    m_game.phone().update(seconds);
}

void RandomPlayer::draw() {
    m_journal.note("draw");
    // A frame may draw only where something changed; what it leaves must be what a whole frame draws. Text that is
    // still coming to rest is drawn sharper in the next frame, so such a frame is not compared.
    if (!m_game.drawIfNeeded() || Director::instance().needsDraw()) return;
    // Must be taken before capture, which draws the whole frame anew.
    const Picture shown = m_game.shown();
    if (!(shown == m_game.capture())) {
        shown.savePng("partial-frame.png");
        m_game.savePng("whole-frame.png");
        throw std::runtime_error("a frame that drew only its changes differs from a whole frame");
    }
}

void RandomPlayer::wait() {
    m_journal.note("wait");
    m_game.run(m_dice.upTo(4));
}

// ---- The way to the first screen

bool RandomPlayer::waitUntilReady(double seconds) {
    return m_game.runUntil(isReady, seconds);
}

void RandomPlayer::goToFirstScreen() {
    m_journal.note("look for the first screen");
    letGo();
    std::map<std::string, int> tries;
    for (int taps = 0; taps < kMostTapsToFirstScreen; ++taps) {
        int seconds = 0;
        do {
            // Each pass lasts at most one second of game time, 0.25 plus up to 0.75, so passes
            // count as seconds. catchUp is inside the loop because the game may be waiting for an
            // answer.
            if (++seconds > kLongestWait) throw std::runtime_error("no input is taken; on top: " + topLayout());
            m_world.catchUp();
            m_game.run(0.25);
        } while (!waitUntilReady(0.75));
        if (!isAtFirstScreen()) {
            // One tap for each pass, after which the game must be ready again. Arriving without
            // coming to rest also uses up one of the 80 passes.
            tryWayOut(tries);
        } else if (restsAtFirstScreen()) {
            return;
        }
    }
    throw std::runtime_error("no way leads to the first screen; on top: " + topLayout());
}

// An answer that was owed, or a counter that arrives, may still open a dialog.
bool RandomPlayer::restsAtFirstScreen() {
    // Looks again after two waits of 1.5 seconds, since the first may bring something that takes
    // time to show.
    for (int round = 0; round < 2; ++round) {
        m_game.run(1.5);
        m_world.catchUp();
        settle(m_game);
    }
    return isAtFirstScreen();
}

// Takes the button that it has tried least, those that look like a way out first.
void RandomPlayer::tryWayOut(std::map<std::string, int>& tries) {
    const auto buttons = reachableButtons();
    if (buttons.empty()) {
        tapAnywhere();
        return m_game.run(1);
    }
    // The layout is part of the key, so a button of the same name on another dialog has its own
    // count.
    const auto triesOf = [&](const Button* button) -> int& { return tries[topLayout() + button->selector()]; };
    const auto cost = [&](const Button* button) {
        // The 2 lets a way out be tried twice before any other button is level with it. After that
        // the one found first wins a tie.
        return triesOf(button) + (kWaysOut.count(button->selector()) ? 0 : 2);
    };
    const Button* button = *std::min_element(buttons.begin(), buttons.end(),
                                             [&](const Button* a, const Button* b) { return cost(a) < cost(b); });
    // Counted before the tap, which may change the top layout and with it the key.
    ++triesOf(button);
    note("try", centerOf(*button));
    m_game.tap(*button);
}

}  // namespace test

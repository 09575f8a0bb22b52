/*
 * Plays one scratch card: the multiplier is drawn first, the card is made to fit it, and
 * scratching only uncovers what is already settled. PlayAgain draws a card and lays it out.
 * Touches and taps meet in onScratchTip, which uncovers one cell; the last cell or the scratch
 * button leads to DoScratch. That schedules the whole ending in advance: the remaining cells, the
 * stars, the final multiplier, the count-up and Conclude. While a card is played, m_revealed and
 * m_done are set before the animations they stand for have run, so they tell what may still be
 * started, not what is on the screen.
 */
#include "Classes/View/BonusGames/VQScratcherLayer.h"

#include <algorithm>

#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/Framework/VQParticleMan.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "engine/actions/Actions.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelString.h"

using namespace engine;

namespace {

constexpr const char* kScratch = "Scratch";

constexpr float kRevealInterval = 0.2f;
constexpr float kCircleDelay = 0.5f;
constexpr float kCircleScale = 2;
constexpr int kCircleZ = 1000;

// One above the circles, so that a star leaving its cell is drawn over the circle there.
constexpr int kStarZ = kCircleZ + 1;
constexpr float kStarInterval = 0.3f;
constexpr float kStarFlightSeconds = 0.8f;
constexpr float kStarRestSeconds = 0.3f;
constexpr float kStarEaseRate = 2.5f;
constexpr float kStarBend = 40;

constexpr float kCountUpSeconds = 0.8f;
// Conclude follows the count-up after one of these two waits: the short one when another spin is
// offered, the long one when it is not.
constexpr float kPauseBeforeButtons = 0.2f;
constexpr float kPauseBeforeLeaving = 1.5f;

const VQLevelFactory& Factory() {
    return *VQGameRuntime::GetInstance()->GetLevelFactory();
}

}  // namespace

// ---- Dealing a card

void VQScratcherLayer::Bind(VQBindings& bind) {
    VQBonusGameLayer::Bind(bind);
    bind.Member("m_pRootNode", m_pRootNode);
    bind.Member("m_pScratchNode", m_pScratchNode);
    bind.Member("m_pStartCoin", m_pStartCoin);
    bind.Member("m_pMultValue", m_pMultValue);
    bind.Member("m_pMaxMult", m_pMaxMult);
    bind.Member("m_pHeadParticle", m_pHeadParticle);
    bind.Members("m_pLuckNumber%d", m_pLuckNumbers);
    bind.Members("m_pScratecherNode%d", m_pCells);
    bind.Tap("onScratch", &VQScratcherLayer::DoScratch);
    bind.Tap("onScratchTip", &VQScratcherLayer::onScratchTip).Silent();
}

void VQScratcherLayer::AfterCreate() {
    VQBonusGameLayer::AfterCreate();
    // onScratchTip learns the index of a cell only from the tag of the button it is handed.
    for (int cell = 0; cell < kCellCount; ++cell) ButtonOf(cell).setTag(cell);
    m_pHeadParticle->setFree(false);
    m_effects = make<Node>();
    m_pRootNode->addChild(m_effects);
    // Touches are passed on, so one touch may reach both this layer and a cell's own button. The
    // second call for the same cell then finds it revealed and does nothing.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void VQScratcherLayer::InitScratcher(std::int64_t baseWin, bool start) {
    InitGame(VQ_MIN_GAME_SCRATCHER, baseWin);
    if (start) PlayAgain();
}

void VQScratcherLayer::PlayAgain() {
    RandomScratcher();
    InitUI();
}

void VQScratcherLayer::InitWithLastDialog(VQCCBDialog& last) {
    VQBonusGameLayer::InitWithLastDialog(last);
    const auto& card = dynamic_cast<VQScratcherLayer&>(last);
    m_drawn = card.m_drawn;
    m_luckyNumbers = card.m_luckyNumbers;
    m_cellNumbers = card.m_cellNumbers;
    // InitUI has to run before the progress is copied, as it clears m_revealed and m_done.
    InitUI();
    SetDone(card.m_done);

    m_revealed = card.m_revealed;
    // Catches up at once, without sounds or delays. Cells whose uncovering was still scheduled in
    // the old dialog are already marked, so they appear uncovered here.
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!m_revealed[cell]) continue;
        PlayCCBAnimation(m_pCells[cell].get(), kScratch);
        if (IsWinning(cell)) Circle(cell);
    }
    // A finished card goes straight to its final multiplier and total; the stars and the count-up
    // are not played again.
    if (!m_done) return;
    ShowMultiplier(GetMultiplier());
    ShowWin(GetTotalWin());
    ShowButtons();
}

void VQScratcherLayer::RandomScratcher() {
    if (GetGroup() == 0) KelLog(KEL_LOG_ERROR, "No scratcher group found!");
    // The row comes before the card, and its multiplier is the target for the numbers.
    // GetMultiplier goes on reading this row, not the sum of the cells.
    m_drawn = Factory().RandomScratcherWithAdjust(GetGroup());
    VQScratcherLogic logic;
    logic.Generate(m_drawn->multiplier);
    m_luckyNumbers = logic.GetLuckyNumbers();
    m_cellNumbers = logic.GetCells();
    KelLog("scratcher group: %d id: %d", GetGroup(), m_drawn->id);
}

void VQScratcherLayer::InitUI() {
    // The logic leaves both lists empty when it has no numbers to choose from; these checks catch
    // such a card.
    VQ_CHECK(m_luckyNumbers.size() == m_pLuckNumbers.size(), "Lucky number count error!");
    VQ_CHECK(m_cellNumbers.size() == m_pCells.size(), "Scratcher number count error!");
    for (size_t i = 0; i < m_luckyNumbers.size(); ++i) m_pLuckNumbers[i]->setString(std::to_string(m_luckyNumbers[i]));
    for (int cell = 0; cell < kCellCount; ++cell) {
        m_pCells[cell]->SetLabelText("m_pScratcherNumber", std::to_string(m_cellNumbers[cell]));
        PlayCCBAnimation(m_pCells[cell].get(), kDefaultTimeline);
    }
    ShowWin(GetBaseWin());
    m_pMaxMult->setString(std::to_string(Factory().GetScratcherMaxMult(GetGroup())));
    if (OffersSpinAgain()) m_pLabelSpinAgainPrice->setString(std::to_string(GetSpinAgainPrice()));

    // Takes away the last card's circles and stars, and with them the timer node on which
    // DoScratch runs its ending.
    m_effects->removeAllChildren();
    m_revealed.reset();
    m_pMultValue->setVisible(false);
    SetDone(false);
}

// The only place that writes m_done, so that the scratch node is hidden exactly while the card is
// done.
void VQScratcherLayer::SetDone(bool done) {
    m_done = done;
    m_pScratchNode->setVisible(!done);
}

void VQScratcherLayer::ShowWin(std::int64_t chips) {
    m_pStartCoin->setString(std::to_string(chips));
}

void VQScratcherLayer::ShowMultiplier(int multiplier) {
    m_pMultValue->setVisible(true);
    m_pMultValue->setString(FormatStr("×%d", multiplier));
}

Button& VQScratcherLayer::ButtonOf(int cell) const {
    return *m_pCells[cell]->GetNodeHelper().GetVarAs<Button>("m_pBtnScratch");
}

bool VQScratcherLayer::IsWinning(int cell) const {
    return std::count(m_luckyNumbers.begin(), m_luckyNumbers.end(), m_cellNumbers[cell]) > 0;
}

Vec2 VQScratcherLayer::CenterOf(const Node& node) const {
    return m_effects->toLocal(node.worldBounds().center());
}

// ---- Scratching

void VQScratcherLayer::AutoTest() {
    if (!IsCanOperate()) return;
    OnButtonClick();
    DoScratch();
}

// Runs for each move of a finger, so one stroke can uncover several cells.
void VQScratcherLayer::selectScratch(const Touch& touch) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (ButtonOf(cell).containsWorldPoint(touch.location)) return onScratchTip(ButtonOf(cell));
    }
}

void VQScratcherLayer::onScratchTip(Button& button) {
    const int cell = button.tag();
    // A finger moving within a cell calls this again and again; the last test keeps the cell from
    // being scraped twice. The range test comes before it, as the tag is used as an index.
    if (!IsCanOperate() || cell < 0 || cell >= kCellCount || m_revealed[cell]) return;
    m_revealed.set(cell);
    Reveal(cell);
    if (m_revealed.all()) DoScratch();
}

void VQScratcherLayer::Reveal(int cell) {
    PlayCCBAnimation(m_pCells[cell].get(), kScratch);
    PlayInterfaceSound("27_scratcher_scrape");
    if (IsWinning(cell)) m_pCells[cell]->run(GetLuckSelectAction(cell));
}

Handle<Action> VQScratcherLayer::GetLuckSelectAction(int cell) {
    return act::after(kCircleDelay, [this, cell] {
        Circle(cell);
        PlayInterfaceSound("28_scratcher_circle");
    });
}

void VQScratcherLayer::Circle(int cell) {
    const auto circle = VQCCBAnimNode::Create("bonusgame/LuckyScratcher/lucky_select.ccbi");
    circle->setScale(kCircleScale);
    circle->setPosition(CenterOf(*m_pCells[cell]));
    m_effects->addChildAt(circle, kCircleZ);
}

// ---- Adding up

void VQScratcherLayer::DoScratch() {
    // The button, the last cell and AutoTest all lead here. Only the first call may schedule the
    // ending, or Conclude would run twice.
    if (m_done) return;
    SetDone(true);
    // With all 12 cells covered, the last is uncovered at 2.2 s and RevealTheRest returns 2.4; 0.5
    // s for the last circle make 2.9. Two winning cells send stars at 2.9 and 3.2, and the second
    // has landed and rested at 4.3, when the final multiplier appears. With no winning cell,
    // FlyStars returns 2.9 unchanged.
    const float starsOver = FlyStars(RevealTheRest() + kCircleDelay);

    const auto timer = make<Node>();
    m_effects->addChild(timer);
    // The stars fall short of a multiplier that no card adds up to.
    timer->run(
        act::sequence({act::after(starsOver, [this] { ShowMultiplier(GetMultiplier()); }), CountUp(kCountUpSeconds),
                       act::after(OffersSpinAgain() ? kPauseBeforeButtons : kPauseBeforeLeaving,
                                  [this] { Conclude(Going::WithClick); })}));
}

float VQScratcherLayer::RevealTheRest() {
    float delay = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (m_revealed[cell]) continue;
        RunAfter(*m_effects, delay, [this, cell] { Reveal(cell); });
        delay += kRevealInterval;
    }
    // Marks the cells while their animations are still to come, so that a touch in between cannot
    // uncover one a second time.
    m_revealed.set();
    return delay;
}

float VQScratcherLayer::FlyStars(float start) {
    float end = start;
    int total = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!IsWinning(cell)) continue;
        // Each star carries the total up to its own cell: cells of 5, 5 and 10 make the label read
        // 5, 10 and 20. Take-offs are 0.3 s apart and flights last 0.8 s, so stars overlap in the
        // air but land in order.
        total += m_cellNumbers[cell];
        FlyStar(cell, start, total);
        end = start + kStarFlightSeconds + kStarRestSeconds;
        start += kStarInterval;
    }
    return end;
}

void VQScratcherLayer::FlyStar(int cell, float start, int totalOnLanding) {
    const Vec2 from = CenterOf(*m_pCells[cell]);
    const Vec2 to = CenterOf(m_pMultValue->GetLabel());
    const auto star = make<Node>();
    star->addChild(VQCCBAnimNode::Create("gfx/star_fly.ccbi"));
    star->setPosition(from);
    // All stars are created together; each stays hidden over its cell until its own start.
    star->setVisible(false);
    m_effects->addChildAt(star, kStarZ);

    // The first control point lies 40 units to the target's side and the second 40 below the
    // target, so the star swings out and arrives from beneath.
    const Vec2 sideways{to.x < from.x ? -kStarBend : kStarBend, 0};
    const auto flight = act::bezierTo(kStarFlightSeconds, from + sideways, to - Vec2{0, kStarBend}, to);
    // The lambda belongs to an action of the star itself, so a plain pointer is enough.
    const auto land = [this, totalOnLanding, node = star.get()] {
        PlayInterfaceSound("30_scratcher_compute");
        ShowMultiplier(totalOnLanding);
        // The star gives way to its sparks, so that the number can be read.
        node->removeAllChildren();
        VQParticleMan::LoadParticle("gfx/star_y.ccbi", node, {}, true);
    };
    star->run(act::sequence({act::after(start, [] { PlayInterfaceSound("29_scratcher_fly"); }), act::show(),
                             act::eased(flight, ease::in(kStarEaseRate)), act::call(land), act::delay(kStarRestSeconds),
                             act::removeSelf()}));
}

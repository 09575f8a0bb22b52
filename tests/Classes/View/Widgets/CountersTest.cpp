/*
 * Puts the counters for experience, chips and gold on a bare dialog and watches their labels over
 * time. The profile is changed first and the navigator is then told to show the change, since the
 * two are separate steps. By reading the labels at chosen moments the tests tell a running count
 * from a finished one.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Logic/VQPlayerLevelLogic.h"
#include "Classes/View/Framework/VQCCBControl.h"
#include "tests/support/Gallery.h"
#include "tests/support/LayoutFiles.h"

using namespace engine;
using namespace testing;

namespace test {
namespace {

class Counters : public Test {
protected:
    Counters() {
        VQCCBDialog::PopAndRemoveTillLevel(0);
        // The names given to the includes form the first part of a path such as gold/m_pLabelGold,
        // by which the tests reach a label.
        screen = VQCCBDialog::Push(files.write("Counters", R"(<VQCCBDialog>
            <include name="exp" file="item/UserExp.ccbi" at="-108 0"/><include name="chips" file="item/UserChips.ccbi"/>
            <include name="gold" file="item/UserGold.ccbi" at="108 0"/></VQCCBDialog>)"));
        const Handle<Node> flyLayer = VQCCBControl::CreateFlyLayer();
        // The three counters share one layer for their flying icons.
        for (const char* name : {"exp", "chips", "gold"}) member<VQCCBControl>(name).SetFlyLayer(flyLayer);
    }

    std::string text(const std::string& path) const { return labelText(path, *screen); }

    Game game;
    LayoutFiles files;
    VQCCBDialog::Ref screen;
};

TEST_F(Counters, CountAtOnceOrWhenTheIconArrivesAndLeaveNothingBehind) {
    // Counted before anything flies, so that icons left behind at the end would show as extra
    // nodes.
    const std::size_t nodes = VQCCBDialog::GetSceneRoot()->children().size();
    const std::int64_t chips = navigator().GetViewChips(), gold = navigator().GetViewGold();
    game.profile().IncreaseGold(1000);
    game.profile().IncreaseChips(123'456'789);
    navigator().DeltaViewGold(1000);
    // Given a point to start from, chips send out an icon and count when it arrives. The gold
    // above has no such point and counts at once.
    navigator().DeltaViewChips(123'456'789, 20, 20);

    game.run(0.25);
    // A quarter of a second in, the label must show neither the old sum nor the new one, which
    // proves that it counts up and does not jump.
    EXPECT_THAT(text("gold/m_pLabelGold"), Not(AnyOf(NumberWithThousandSep(gold), NumberWithThousandSep(gold + 1000))));
    game.run(0.4);
    EXPECT_EQ(text("gold/m_pLabelGold"), NumberWithThousandSep(gold + 1000));
    // After 0.65 seconds the gold is complete while the chips still show their old sum, as their
    // icon is on its way.
    EXPECT_EQ(text("chips/m_pLabelChips"), NumberWithThousandSep(chips));
    game.run(0.6);
    EXPECT_EQ(text("chips/m_pLabelChips"), NumberWithThousandSep(chips + 123'456'789));
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("10_collect_hit")));

    game.run(3);
    EXPECT_EQ(VQCCBDialog::GetSceneRoot()->children().size(), nodes);
    EXPECT_THAT(takeWarnings(), IsEmpty());
}

TEST_F(Counters, ARefreshEndsACountThatWouldOverwriteIt) {
    game.profile().IncreaseGold(1000);
    navigator().DeltaViewGold(1000);
    game.run(0.1);
    game.profile().DecreaseGold(300);
    // The profile now stands 700 above its start. A count that outlived this refresh would go on
    // to write the full 1000.
    navigator().RefreshViewValues();
    game.run(1);
    EXPECT_EQ(text("gold/m_pLabelGold"), NumberWithThousandSep(game.profile().GetGold()));
}

TEST_F(Counters, TheBarGrowsThroughOneTurnForEachLevel) {
    VQPlayerLevelLogic& levels = *game.runtime().GetPlayerLevelLogic();
    // Enough to finish levels 1 and 2 and half of level 3, so the bar has to end near 0.5.
    levels.AddExp(levels.GetUpgradeExp(1) + levels.GetUpgradeExp(2) + levels.GetUpgradeExp(3) / 2);
    navigator().UpdateViewExpAndLevel(20, 20);

    std::map<std::string, int> framesAtLevel;
    // Counts for how many frames each level is shown, beginning before the first step.
    for (int frame = 0; frame < 120; ++frame, game.step()) ++framesAtLevel[text("exp/m_pLabelLevel")];
    // Level 2 has to stay for more than ten frames, so a bar that jumped from level 1 to level 3
    // would fail.
    EXPECT_THAT(framesAtLevel, ElementsAre(Key("1"), Pair("2", Gt(10)), Key("3")));
    EXPECT_NEAR(member("exp/m_pMask", *screen).scale().x, 0.5, 0.03);

    // Level 2 opens a theme with a bonus game, which is announced since it opens no plain one.
    EXPECT_EQ(navigator().PopUnlockTheme(), std::pair(true, 2));
}

TEST_F(Counters, TheLastLevelShowsMax) {
    // The level is set directly in the profile, so a refresh is needed before the label can
    // change.
    game.profile().SetCurrentLevel(game.runtime().GetPlayerLevelLogic()->GetMaxLevel());
    navigator().RefreshViewValues();
    EXPECT_EQ(text("exp/m_pLabelExp"), "MAX");
}

}  // namespace
}  // namespace test

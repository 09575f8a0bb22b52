/*
 * Writes layouts to files, pushes, taps and closes them as dialogs, and then looks at the stack,
 * the cache, the scene tree and the sounds. Time passes when a test steps, runs or settles the
 * game, so the place of a tap among those calls decides whether an opening or closing is still
 * under way. The fixture starts from an empty stack. The tests of fatal errors do without it and
 * read their broken layouts in a child process.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/Tables/VQStringTable.h"
#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "Classes/View/Framework/VQCCBCache.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/Framework/VQSceneLayerBase.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/ParticleSystem.h"
#include "tests/support/Gallery.h"
#include "tests/support/JavaSide.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace testing;

namespace test {
namespace {

// Its layout must supply title, cell1 and cell2, while extra may be absent. The handlers add
// different amounts, the sender's tag or a flat 100, so a total of 101 tells that both buttons
// were heard once. Because of kRemoveOnDisappear it leaves the cache after closing, and opening
// the layout again gives a new object.
class Probe : public VQCCBDialog {
public:
    Probe() : VQCCBDialog(kRemoveOnDisappear) {}

    void Bind(VQBindings& bind) override {
        bind.Member("title", title);
        // Numbering starts at 1: cell1 goes to cells[0] and cell2 to cells[1].
        bind.Members("cell%d", cells);
        bind.Optional("extra", extra);
        bind.Tap("count", [this](Button& sender) { taps += sender.tag(); });
        // Unguarded lets the tap through while the opening timeline runs, though not from under
        // another dialog. Silent drops the click.
        bind.Tap("free", [this] { taps += 100; }).Unguarded().Silent();
        bind.Tap("close", &Probe::Close);
        bind.BackKey(&Probe::Close);
    }
    // Carries the count over to the dialog that replaces this one's predecessor when the screen
    // turns. The cast throws if that predecessor is not a Probe.
    void InitWithLastDialog(VQCCBDialog& last) override { taps = dynamic_cast<Probe&>(last).taps; }

    Handle<VQLabel> title;
    std::array<Handle<Node>, 2> cells;
    Handle<Button> extra;
    int taps = 0;
};

// The extra text lands inside the panel, after the buttons, so a test can add nodes or timelines
// and still have the members that Bind demands.
std::string probeLayout(const std::string& more = "") {
    return R"(<Probe><kit.Panel close="close">
        <label name="title" text="Hello"/><node name="cell1"/><node name="cell2"/>
        <kit.Button name="counter" tap="count" tag="1" at="0 40"/><kit.Button tap="free" at="0 -40"/>)" +
           more + "</kit.Panel></Probe>";
}

class Dialogs : public Test {
protected:
    Dialogs() {
        LayoutReader::registerClass("Probe", [] { return make<Probe>(); });
        // Sweeps away whatever dialogs the new game has opened, so that orders and events are
        // counted from an empty stack.
        VQCCBDialog::PopAndRemoveTillLevel(0);
        settle(game);
    }

    Handle<Probe> push(const std::string& name, const std::string& more = "") {
        return VQCCBDialog::Push<Probe>(files.write(name, probeLayout(more)));
    }
    // The first layout is for the upright screen, the second for the wide one; a turn swaps them.
    Handle<Probe> pushPair() {
        return VQCCBDialog::Push<Probe>(files.write("tall", probeLayout()), files.write("wide", probeLayout()));
    }
    // Takes the first ColorLayer directly under the scene root. The root goes on owning it, and a
    // root without one makes the test fail by an exception.
    static Node& dim() {
        for (const auto& child : VQCCBDialog::GetSceneRoot()->children()) {
            if (child.as<ColorLayer>()) return *child;
        }
        throw std::runtime_error("no dim layer");
    }

    Game game;
    LayoutFiles files;
};

TEST_F(Dialogs, TheDimLayerStaysJustBelowTheTopAndTheStackAnnouncesItsEnds) {
    std::vector<int> events;
    KelEventListener listener;
    for (const int id : {VQ_GAME_EVENT_DIALOG_FIRST_PUSH, VQ_GAME_EVENT_DIALOG_STACK_EMPTY}) {
        listener.ListenOnEvent(id, [&](const KelEvent& event) { events.push_back(event.GetEventId()); });
    }

    const auto a = push("a"), b = push("b"), c = push("c");
    settle(game);
    // Dialogs stand two apart, which leaves a free order just below the top one for the dim layer:
    // 1004 between 1003 and 1005.
    EXPECT_THAT((std::array{a->zOrder(), b->zOrder(), dim().zOrder(), c->zOrder()}),
                ElementsAre(1001, 1003, 1004, 1005));
    EXPECT_EQ(dim().opacity(), 180);

    b->Close();
    EXPECT_TRUE(c->IsTopDialog());
    // Closing b must not make the next order too low: d needs more than one step above c, or the
    // dim layer would not fit between them.
    EXPECT_GT(push("d")->zOrder(), c->zOrder() + 1);
    navigator().PopAndRemoveTillOne();
    EXPECT_EQ(dim().zOrder(), 1000);

    a->Close();
    settle(game);
    EXPECT_FALSE(dim().isVisible());
    EXPECT_FALSE(a->parent() || VQCCBDialog::FindCachedDialog(a->GetLayoutPath()));
    EXPECT_THAT(events, ElementsAre(5, 4));
    EXPECT_FALSE(VQCCBDialog::PopDialog());
}

TEST_F(Dialogs, TheBannerFollowsTheTopDialogAlsoWhenOneBelowItCloses) {
    game.runtime().GetDynConfig()->Parse(ParseJson(R"({"bannerAdEnabled": true, "showAdMinRound": 0})"));
    JavaSide java;
    const auto pushWishing = [&](const std::string& name, unsigned traits) {
        // Registering the name again replaces the traits that the next push will use.
        LayoutReader::registerClass("Wishing", [traits] { return make<VQCCBDialog>(traits); });
        return VQCCBDialog::Push(files.write(name, "<Wishing/>"));
    };
    pushWishing("bottom", VQCCBDialog::kPortraitBanner);
    const auto middle = pushWishing("middle", VQCCBDialog::kLandscapeBanner);
    EXPECT_EQ(java.calls().back(), "ShowBannerAdByChannel(channel_admob, true, false)");

    pushWishing("top", 0);
    // The middle dialog goes while covered by one that wants no banner. Popping the top must then
    // bring back the portrait banner of the bottom one, not the landscape banner of the closed
    // one.
    VQCCBDialog::CloseDialog(middle.get());
    VQCCBDialog::PopDialog();
    EXPECT_EQ(java.calls().back(), "ShowBannerAdByChannel(channel_admob, false, true)");
    VQCCBDialog::PopDialog();
    EXPECT_EQ(java.calls().back(), "HideBannerAdByChannel(channel_admob)");
}

TEST_F(Dialogs, ASceneLayerTakesInputOnlyWhileTheStackIsEmpty) {
    push("a");
    // Made after the push, the layer cannot rely on hearing of it and has to learn that a dialog
    // is already open.
    const auto layer = make<VQSceneLayerBase>();
    VQCCBDialog::GetSceneRoot()->addChild(layer);
    EXPECT_FALSE(layer->IsCanOperate() || layer->IsInputEnabled());
    VQCCBDialog::PopDialog();
    EXPECT_TRUE(layer->IsCanOperate() && layer->IsInputEnabled());
    push("b");
    EXPECT_FALSE(layer->IsCanOperate());
}

TEST_F(Dialogs, OneThatFadesTakesNoTapAndThenLeavesTheStackAndTheCache) {
    const auto probe = push("a");
    waitFor(game).FadeDisappear(0.5f);
    // This tap falls within the half second of the fade; the second that follows lets the fade
    // finish.
    tap(game, "count");
    game.run(1);
    EXPECT_EQ(probe->taps, 0);
    EXPECT_FALSE(probe->parent() || probe->IsInActiveStack() || VQCCBDialog::FindCachedDialog(probe->GetLayoutPath()));
}

TEST_F(Dialogs, TheNavigatorOpensAfreshWhatWasSweptOffTheStack) {
    // The second round would come up short if the navigator still took the swept dialogs for open
    // ones. Asking twice for the exit layer must leave one on the stack.
    for (int round = 0; round < 2; ++round) {
        navigator().ShowLevelUp(2);
        navigator().showExitLayer();
        navigator().showExitLayer();
        std::vector<std::string> open;
        for (const auto& dialog : VQCCBDialog::GetDialogStack()) open.push_back(dialog->GetLayoutPath());
        EXPECT_THAT(open, ElementsAre("LevelUp.ccbi", "ExitLayer.ccbi"));
        VQCCBDialog::PopAndRemoveTillLevel(0);
    }
}

TEST_F(Dialogs, TapsWaitForTheTimelineAndTheTopAndClickUnlessToldOtherwise) {
    const auto probe = push("a");
    // Three frames are too few for the opening timeline, so count is refused while free adds its
    // 100 without a click.
    game.step(3);
    game.takeSounds();
    tap(game, "count");
    tap(game, "free");
    EXPECT_EQ(probe->taps, 100);
    EXPECT_THAT(game.takeSounds(), IsEmpty());

    waitFor(game);
    tap(game, "count");
    EXPECT_EQ(probe->taps, 101);
    EXPECT_THAT(game.takeSounds(), ElementsAre(HasSubstr("1_button")));

    // Neither a disabled button nor one under the cover may react, so the total stays at 101 until
    // free is tapped uncovered.
    member<Button>("counter").setEnabled(false);
    VQCCBDialog::Push(files.write("cover", "<VQCCBDialog/>"));
    tap(game, *probe, "free");
    VQCCBDialog::PopDialog();
    tap(game, "count");
    EXPECT_EQ(probe->taps, 101);
    tap(game, "free");
    EXPECT_EQ(probe->taps, 201);
}

TEST_F(Dialogs, MembersAreBoundAndWhatIsWrongIsReported) {
    // A plain node named extra is not a Button, so the optional member stays empty and a warning
    // is noted. The added button has a tap that nothing handles and lies 400 to the side, which
    // gives one warning and two faults.
    const auto probe = push("a", R"(<node name="extra"/><kit.Button tap="nobody" at="400 0"/>)");
    probe->title->setString("Bye");
    EXPECT_EQ(labelText("title"), "Bye");
    EXPECT_EQ(probe->cells[1].get(), &member("cell2"));
    EXPECT_FALSE(probe->extra);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("nobody"), HasSubstr("extra is of the wrong kind")));
    settle(game);
    EXPECT_THAT(buttonFaults(*probe), ElementsAre(HasSubstr("no handler"), HasSubstr("off the screen")));
}

TEST(DialogsDeathTest, AMissingMemberEndsTheProcess) {
    // In this style the child process runs the test again from its start, so it registers the
    // class and writes the layout itself before reading it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const LayoutFiles files;
    LayoutReader::registerClass("Probe", [] { return make<Probe>(); });
    const std::string path = files.write("bare", R"(<Probe><label name="title"/><node name="cell1"/></Probe>)");
    EXPECT_DEATH(LayoutReader::read(path, {}), "lacks the member cell2");
}

TEST(DialogsDeathTest, ABrokenLayoutNamesWhatIsAtFault) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const LayoutFiles files;
    LayoutReader::registerClass("VQCCBAnimNode", [] { return make<VQCCBAnimNode>(); });
    // Three separate faults: a name used twice, a keyframe command that does not exist, and a
    // particle command whose name matches no particles.
    const struct {
        const char* body;
        const char* report;
    } cases[] = {
        {R"(<node name="twin"/><node name="twin"/>)", "Assertion failed: szName:twin.*duplicate var name"},
        {R"(<timeline name="T" length="1"><call at="0" name="zap:1"/></timeline>)",
         "Assertion failed: szName:zap:1.*unknown command"},
        {R"(<timeline name="T" length="1"><call at="0" name="p:smoke"/></timeline>)",
         "Assertion failed: strName:smoke.*empty particle"},
    };
    for (const auto& [body, report] : cases) {
        const std::string path = files.write("broken", "<VQCCBAnimNode>" + std::string(body) + "</VQCCBAnimNode>");
        EXPECT_DEATH(LayoutReader::read(path, {}), report) << body;
    }
    // This layout is well formed, but its root is a plain node, so Create has no VQCCBAnimNode to
    // return.
    EXPECT_DEATH(VQCCBAnimNode::Create(files.write("plain", "<node/>")), "szFileName:.*plain.*failed to load ccb!");
}

TEST_F(Dialogs, ATurnReplacesPairsKeepsSinglesAndSilencesTheOldOnesCallbacks) {
    const auto tall = pushPair();
    tall->taps = 7;
    int calls = 0;
    const auto callback = tall->WhileOpen([&] { ++calls; });
    // Called once while tall is open, which is the one call expected at the end. The timer set
    // next would fall due within the two seconds run after the turn, had it outlived its dialog.
    callback();
    tall->After(1, [&] { ++calls; });
    const auto single = push("single");

    game.turn();
    game.run(2);
    callback();
    // The front of the stack is its bottom. The replacement keeps the place of its predecessor
    // beneath single, so it takes no input yet, and has the 7 taps through InitWithLastDialog.
    const auto wide = VQCCBDialog::GetDialogStack().front().as<Probe>();
    EXPECT_THAT(wide->GetLayoutPath(), EndsWith("wide.ccbi"));
    EXPECT_EQ(wide->taps, 7);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tall->parent() || wide->IsInputEnabled());
    // Having one layout, this dialog is kept and centred anew on the turned screen of 480 by 320.
    EXPECT_POINT(single->worldBounds().center(), 240, 160);

    game.resize(640, 320);
    EXPECT_POINT(single->size().extent(), 640, 320);
    EXPECT_POINT(wide->worldBounds().center(), 320, 160);

    // Closes single through the back key handler that Probe binds, which uncovers the replaced
    // dialog.
    game.pressBack();
    EXPECT_TRUE(wide->IsTopDialog());
    game.turn();
    EXPECT_THAT(topLayout(), EndsWith("tall.ccbi"));
}

TEST_F(Dialogs, ACallbackKeptElsewhereIsSilentOnceItsDialogIsPoppedOrDropped) {
    const std::string kept = files.write("kept", R"(<VQCCBDialog><kit.Panel/></VQCCBDialog>)");
    // A dialog may end by its own Close, by a pop of the stack, or by being taken out of the tree
    // and the cache at once. The callback must fall silent in each case.
    const std::function<void(VQCCBDialog&)> ends[] = {
        [](VQCCBDialog& dialog) { dialog.Close(); },
        [](VQCCBDialog&) { VQCCBDialog::PopDialog(); },
        [](VQCCBDialog& dialog) { dialog.RemoveFromParentAndCache(); },
    };
    for (const auto& end : ends) {
        const auto dialog = VQCCBDialog::Push(kept);
        int calls = 0;
        const auto callback = dialog->WhileOpen([&] { ++calls; });
        end(*dialog);
        settle(game);
        callback();
        // Opened again, it may be the same dialog, but it is not the same opening.
        VQCCBDialog::Push(kept);
        callback();
        EXPECT_EQ(calls, 0);
        VQCCBDialog::PopAndRemoveTillLevel(0);
    }
}

// Two frames after Close the first dialog is still on its way out, and the end of that must not
// take the second one along. The weak handle keeps nothing alive, so its being empty shows that
// the first was let go.
TEST_F(Dialogs, OneReopenedWhileItDisappearsIsFreshAndStays) {
    const Weak<Probe> first = push("a");
    first.get()->taps = 3;
    first.get()->Close();
    game.step(2);
    const auto second = push("a");
    settle(game);
    EXPECT_EQ(second->taps, 0);
    EXPECT_TRUE(second->IsCanOperate() && second->isShown());
    EXPECT_FALSE(first.get());
}

TEST_F(Dialogs, AKeptDialogComesBackVisible) {
    const std::string path = files.write("kept", R"(<VQCCBDialog><kit.Panel name="panel"/></VQCCBDialog>)");
    const auto kept = VQCCBDialog::Push(path);
    kept->Close();
    settle(game);
    // A plain VQCCBDialog stays in the cache, so the same object returns. Without this check, a
    // newly read dialog would pass the visibility test too.
    EXPECT_EQ(VQCCBDialog::Push(path), kept);
    waitFor(game);
    EXPECT_TRUE(isSeen(member("panel")));
}

TEST_F(Dialogs, TimersRunOnceAndGo) {
    const auto probe = push("a");
    const std::size_t children = probe->children().size();
    int calls = 0;
    probe->After(0.5f, [&] { ++calls; });
    // What After returns carries the timer; removed from its parent, it does not fire, so 10 is
    // not added. The timer that did fire has to remove itself for the child count to match.
    probe->After(0.5f, [&] { calls += 10; })->removeFromParent();
    game.run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(probe->children().size(), children);
}

TEST_F(Dialogs, TheWaitingLayerBlocksTouchesForTwoMinutesOfEachShowing) {
    const auto probe = push("a");
    waitFor(game);
    for (int showing = 0; showing < 2; ++showing) {
        // Two raises and one lowering leave the layer shown. It gives up at 119 + 1 = 120 seconds,
        // and the lowering at the end evens the count. If the second showing did not start from
        // zero, its tap after 119 seconds would get through.
        navigator().TransactionRaiseOn();
        navigator().TransactionRaiseOn();
        navigator().TransactionRaiseOff();
        VQCCBDialog::UpdateWaitingLayer(119);
        tap(game, "free");
        EXPECT_EQ(probe->taps, 0);
        VQCCBDialog::UpdateWaitingLayer(1);
        EXPECT_FALSE(VQCCBDialog::IsShowWaitingLayer());
        navigator().TransactionRaiseOff();
    }
}

TEST_F(Dialogs, EachCallbackKeyframeFiresItsOwnCommand) {
    push("a", R"(<particles name="sparks" duration="5"/><timeline name="Show" length="1">
        <call at="0.1" name="p:sparks"/><call at="0.3" name="sound:5_switch"/><call at="0.3" name="sound"/>
        <sound at="0.4" file="sound/7_success.ogg"/><call at="0.5" name="pf:gfx/star_y.ccbi,cell1,odd"/>
        <call at="0.6" name="sp:sparks"/></timeline>)");
    auto& sparks = member<ParticleSystem>("sparks");
    const std::size_t siblings = sparks.parent()->children().size();
    waitFor(game);
    EXPECT_FALSE(sparks.isVisible());

    game.takeSounds();
    topDialog().PlayAnimation("Show");
    // Halts between the node added at 0.5 and the stop at 0.6. The bare sound command names
    // nothing and plays nothing, which leaves two sounds.
    game.run(0.55);
    EXPECT_TRUE(sparks.isVisible() && sparks.isEmitting());
    EXPECT_THAT(game.takeSounds(), ElementsAre(HasSubstr("5_switch"), HasSubstr("7_success")));
    EXPECT_EQ(sparks.parent()->children().size(), siblings + 1);
    game.run(3);
    // The particles would last 5 seconds by themselves and have had less than 3.5, so the sp
    // command ended them. The added node has gone by itself.
    EXPECT_FALSE(sparks.isEmitting());
    EXPECT_EQ(sparks.parent()->children().size(), siblings);
}

TEST_F(Dialogs, ThePoolReusesANodeOnlyOnceItHasBeenLetGo) {
    const std::string path =
        files.write("puff", R"(<VQCCBAnimNode><timeline name="Puff" length="0.2" autoplay="true"/></VQCCBAnimNode>)");
    // The bare pointer stays usable after the node leaves the tree because the pool holds on to
    // the node.
    const auto show = [&] {
        const auto node = VQCCBAnimNode::CreateWithCache(path, true);
        VQCCBDialog::GetSceneRoot()->addChild(node);
        return node.get();
    };
    const std::set<Node*> first{show(), show()};
    // Two nodes shown together must be distinct, since the first is still playing. Half a second
    // outlasts their timeline of 0.2, after which either may be handed out again.
    ASSERT_EQ(first.size(), 2u);
    game.run(0.5);

    Node* reused = show();
    EXPECT_EQ(first.count(reused), 1u);
    game.run(0.5);
    EXPECT_FALSE(reused->parent());
}

TEST(TranslationInBasic, LabelsFollowTheLanguageUnlessTaggedNotTo) {
    Game game;
    game.runtime().GetStringTable()->Parse(ParseJson(R"([{"id": "TID_UI_STATISTICS", "fr": "Statistiques"}])"));
    const LayoutFiles files;
    VQCCBDialog::Push(files.write("words", R"(<VQCCBDialog><label name="free" text="Statistics"/>
        <label name="kept" text="Statistics" tag="70001"/><label name="fitted" text="Statistics" tag="80001"/>
        </VQCCBDialog>)"));
    // The width before translation. Tag 80001 asks for the longer French word to be fitted into
    // it, while tag 70001 keeps the text as it is.
    const float room = member("fitted").size().width;

    navigator().TranslateToLanguage("Fr");
    EXPECT_EQ(labelText("free"), "Statistiques");
    EXPECT_EQ(labelText("kept"), "Statistics");
    EXPECT_NEAR(member("fitted").boundsInParent().size.width, room, 1);
}

}  // namespace
}  // namespace test

/*
 * Writes small layout files into a temporary asset folder, reads them back through LayoutReader
 * and checks the node tree, bindings, timelines and warnings that come of it. The fixture supplies
 * both the folder and the scene the tree is put in. Owner stands at the root of most trees and
 * records what the reader binds to it, so a test finds nodes by name and compares the text that
 * taps and cues leave in heard. A file has to go through write() before it is opened, because
 * write() also empties the reader's cache.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Property.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/platform/Files.h"
#include "tests/support/Paths.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

struct Owner : Layer, LayoutOwner {
    void bindMember(const std::string& name, Node& node) override {
        // emplace refuses a name that is already taken, so two nodes bound under one name fail the
        // test, which prints that name.
        EXPECT_TRUE(members.emplace(name, &node).second) << name;
    }
    Button::Handler resolveSelector(const std::string& name) override {
        return [this, name](Button&) { heard += name; };
    }
    std::function<void()> resolveCallback(const std::string& name) override {
        // The name is compared when the cue fires, not when it is bound. The cast to void gives
        // both branches of the conditional the same type.
        return [this, name] { name == "leave" ? removeFromParent() : void(heard += name); };
    }
    bool setProperty(std::string_view name, const Property& value) override {
        if (name != "speed") return Layer::setProperty(name, value);
        speed = value.number();
        return true;
    }

    std::map<std::string, Node*> members;
    float speed = 0;
    std::string heard;
};

struct Layouts : testing::Test, test::Stage {
    Layouts() {
        Files::setAssetRoot(folder.path());
        Files::setSearchPaths({"."});
        // An ofstream creates no folders, and the tests write pieces such as kit/Key.ccbi, which
        // layouts then use as kit.Key.
        std::filesystem::create_directory(folder.path() / "kit");
        LayoutReader::registerClass("Owner", [] { return make<Owner>(); });
    }

    void write(const std::string& file, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(folder.path() / file) << text;
        LayoutReader::clearCache();
    }

    Handle<Owner> open(const std::string& file) {
        const Handle<Node> root = LayoutReader::read(file, director.visibleSize());
        if (!root) throw std::runtime_error("cannot read " + file);
        // The scene holds the tree from here on, which lets a test work with a bare pointer taken
        // from the returned handle.
        scene->addChild(root);
        return root.as<Owner>();
    }

    test::TempDir folder;
};

TEST_F(Layouts, PiecesStylesRepeatsAndTwinsExpand) {
    write("styles.ccbi", R"(<styles><define name="gap" value="50"/><style name="dim" opacity="9" z="4"/></styles>)");
    write("kit/Key.ccbi", R"(<piece width="40"><button size="${width} 40" style="dim" z="2"/></piece>)");
    write("kit/Box.ccbi",
          R"(<piece><node size="100%-20 100"><node size="100% 100%" id="inner"><slot/></node></node></piece>)");
    // With a count of 2 the repeat makes key1 at (1-1)*50 = 0 and key2 at (2-1)*50 = 50, the gap
    // coming from styles.ccbi.
    write("a.ccbi", R"x(<layout count="2"><Owner speed="${count*2}">
        <kit.Box from="top" anchor="top" name="box">
          <repeat var="i" from="1" to="${count}"><kit.Key name="key${i}" tap="on${i}" at="${(i-1)*gap} 0"/></repeat>
        </kit.Box>
        <node name="extra"/></Owner></layout>)x");
    write("a_w.ccbi", R"(<layout extends="a.ccbi" count="3">
        <set id="key3" width="60"/><set id="extra" if="false"/><set id="box"><node name="added"/></set></layout>)");

    const auto a = open("a.ccbi");
    EXPECT_EQ(a->speed, 4);
    // These are box, key1, key2 and extra. The node called inner has an id but no name, so it is
    // not bound.
    EXPECT_EQ(a->members.size(), 4u);
    // The box takes the full width of 320 less 20.
    EXPECT_EQ(a->members.at("box")->size().width, 300);
    EXPECT_EQ(a->members.at("key2")->opacity(), 9);
    // The button's own z of 2 wins over the 4 of its style, while the opacity of 9 still comes
    // from the style.
    EXPECT_EQ(a->members.at("key2")->zOrder(), 2);
    // The box hangs from the top centre, (160, 480), and is 100 high, so its middle is at y 430;
    // key2 sits 50 to the right of x 160.
    tap({210, 430});
    EXPECT_EQ(a->heard, "on2");

    const auto twin = open("a_w.ccbi");
    EXPECT_EQ(twin->speed, 6);
    EXPECT_EQ(twin->members.at("key3")->size().width, 60);
    EXPECT_EQ(twin->members.count("extra"), 0u);
    // The added node lands beside the keys, in the piece's slot, and not directly under the box.
    EXPECT_EQ(twin->members.at("added")->parent(), twin->members.at("key1")->parent());
}

TEST_F(Layouts, AnIncludeKeepsItsMembersAndTimelinesToItself) {
    write("cell.ccbi", R"(<layout><node size="40 40"><button name="own" size="100% 100%" tap="up"/>
        <animate in="Inner" opacity="0"/></node></layout>)");
    write("a.ccbi", R"(<layout><Owner><include file="cell.ccbi" name="cell" at="10 0">
        <node name="guest"/><animate in="Outer" scale="2"/></include></Owner></layout>)");
    const auto a = open("a.ccbi");
    // The button named own stays out of the outer owner's members, yet its tap still reaches that
    // owner, as the end of the test shows.
    EXPECT_THAT(a->members, testing::ElementsAre(testing::Key("cell"), testing::Key("guest")));
    EXPECT_TRUE(a->timelines()->has("Outer") && !a->timelines()->has("Inner"));
    EXPECT_TRUE(a->members.at("cell")->timelines()->has("Inner"));
    tap({170, 240});
    EXPECT_EQ(a->heard, "up");
}

TEST_F(Layouts, AnIncludedRootTakesTheChildrenAddedToIt) {
    write("base.ccbi", "<layout><Owner/></layout>");
    write("a.ccbi", R"(<layout><include file="base.ccbi"><node name="guest"/></include></layout>)");
    EXPECT_THAT(open("a.ccbi")->members, testing::ElementsAre(testing::Key("guest")));
}

TEST_F(Layouts, TimelinesStepFireEachCueAndChain) {
    write("a.ccbi", R"(<layout><Owner>
        <node name="n" opacity="200"><animate in="In" move="0: 0 0; 2: 100 0 in"/><animate in="Out" opacity="0"/>
          <loop rotation="0: 0; 4: 360"/></node></Owner>
        <timeline name="In" autoplay="true" next="Out">
          <call at="1.5" name="b"/><call at="0.5" name="a"/><sound at="1" file="ding.ogg"/></timeline>
        <timeline name="Out" length="1"/>
        <timeline name="Leave"><call name="leave"/><call name="never"/></timeline></layout>)");
    Owner* const a = open("a.ccbi").get();
    Node& node = *a->members.at("n");
    TimelinePlayer& player = *a->timelines();
    TimelinePlayer::setSoundHandler([&](const std::string& file) { a->heard += " " + file + " "; });
    player.setCompletionCallback([&] { a->heard += "/" + player.lastCompleted(); });

    director.update(1);
    // Halfway through the two seconds the "in" easing has covered 0.5 * 0.5 = a quarter of the
    // 100, so x is 160 + 25.
    EXPECT_POINT(node.worldPosition(), 185, 240);
    EXPECT_FLOAT_EQ(node.rotation(), 90);
    director.update(1);
    EXPECT_EQ(player.playing(), "Out");
    // Out does not move the node, so once it follows In the node is back at its layout position
    // rather than at 260.
    EXPECT_POINT(node.worldPosition(), 160, 240);
    director.update(1);
    // Cues fire by time and not in the order they are written: a at 0.5, the sound at 1, b at 1.5.
    // The spaces come from the sound handler.
    EXPECT_EQ(a->heard, "a ding.ogg b/In/Out");
    EXPECT_FALSE(player.isPlaying());

    player.play("In", 2);
    director.update(1);
    // Out left the opacity at 0 and In does not animate it, so one second into a two-second blend
    // it is halfway to 200.
    EXPECT_EQ(node.opacity(), 100) << "halfway back to the layout's own value";

    // The leave cue takes the owner out of the scene, so this handle keeps it alive for the checks
    // that follow.
    const Handle<Owner> kept = a;
    a->heard.clear();
    player.play("Leave");
    director.update(1);
    // Neither the second cue nor the completion callback runs once the first cue has removed the
    // owner; either would have added text.
    EXPECT_EQ(a->heard, "");
    EXPECT_FALSE(a->isInScene());
}

TEST_F(Layouts, AMistakeIsReportedWithFileAndLine) {
    std::string report;
    observeWarnings([&](const std::string& message) { report = message; });
    write("kit/Self.ccbi", "<piece><kit.Self/></piece>");
    for (const auto& [line, reason] : std::map<std::string, std::string>{
             {"<sprit/>", "cannot make a <sprit>"},
             {"<node colour='#fff'/>", "has no attribute colour"},
             {"<node at='1 x'/>", "\"x\" is not a number"},
             {"<node at='${nobody} 1'/>", "cannot work out"},
             {"<node style='none'/>", "there is no style"},
             {"<kit.Missing/>", "there is no layout kit/Missing.ccbi"},
             {"<animate in='A' scale='1: 1; 0: 2'/>", "in the order of their times"},
             {"<timeline name='A' next='B'/>", "there is no timeline B"},
             {"<node at=1/>", "attribute"},
         }) {
        // The faulty markup sits on the third line of the file, which is the line number that the
        // report has to begin with.
        write("bad.ccbi", "<layout>\n<node>\n" + line + "\n</node></layout>");
        EXPECT_FALSE(LayoutReader::read("bad.ccbi", {}));
        EXPECT_THAT(report, testing::AllOf(testing::StartsWith("bad.ccbi:3: "), testing::HasSubstr(reason)));
    }
    write("bad.ccbi", "<layout><kit.Self/></layout>");
    EXPECT_FALSE(LayoutReader::read("bad.ccbi", {}));
    EXPECT_THAT(report, testing::HasSubstr("used within itself"));
    // The observer refers to the local report, so it has to be taken off before that string goes
    // away.
    observeWarnings(nullptr);
}

}  // namespace

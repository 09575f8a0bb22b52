/*
 * Sends touches and back keys through the director and checks who hears them and in what order.
 * Listeners append their name and a sign for the event to one shared string, so a whole exchange
 * is compared as text: "av" means that a heard a touch begin. Buttons and menus are judged by how
 * often the handler runs.
 */
#include <gtest/gtest.h>

#include "engine/input/Button.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

// Claims every touch and writes down what it hears.
class Listener : public Node {
public:
    Listener(std::string& heard, char name, int priority, bool swallows) : m_heard(heard), m_name(name) {
        setTouchPriority(priority);
        setSwallowsTouches(swallows);
        Node::setTouchEnabled(true);
    }

    bool onTouchBegan(const Touch&) override { return note('v'); }
    void onTouchMoved(const Touch&) override { note('>'); }
    void onTouchEnded(const Touch&) override { note('^'); }
    void onTouchCancelled(const Touch&) override { note('x'); }
    void onBackKey() override { note('<'); }

private:
    // The string is never empty after appending, so this returns true, and onTouchBegan thereby
    // claims the touch.
    bool note(char event) { return !m_heard.append({m_name, event}).empty(); }

    std::string& m_heard;
    char m_name;
};

struct Input : testing::Test, test::Stage {
    std::string heard;
};

// Leaves the scene as soon as its touch ends.
class Leaver : public Listener {
public:
    using Listener::Listener;
    void onTouchEnded(const Touch& touch) override {
        // Leaves before noting the event, so the note is written by a node that is no longer in
        // the scene. Something must keep it alive until this handler returns.
        removeFromParent();
        Listener::onTouchEnded(touch);
    }
};

TEST_F(Input, TouchesGoByPriorityUntilSwallowed) {
    add<Listener>(heard, 'd', 5, false);
    add<Listener>(heard, 'b', 1, false);
    add<Listener>(heard, 'c', 1, true);
    add<Listener>(heard, 'a', -3, false);
    tap({1, 1});
    // Lower priorities come first, and b precedes c by order of adding. Then c swallows the touch,
    // so d hears nothing. The end goes to the three that claimed it.
    EXPECT_EQ(heard, "avbvcva^b^c^");
}

TEST_F(Input, AStolenOrOrphanedTouchIsCancelledOnce) {
    const auto thief = add<Listener>(heard, 'a', 0, false);
    add<Listener>(heard, 'b', 1, true);
    touch(TouchPhase::Began, {1, 1});
    director.input().cancelTouch(0, thief.get());
    touch(TouchPhase::Moved, {2, 2});
    thief->removeFromParent();
    touch(TouchPhase::Ended, {2, 2});
    // Both claim the touch, b loses it to the thief, and only a hears the move. Leaving the scene
    // cancels it for a, so the final release reaches nobody.
    EXPECT_EQ(heard, "avbvbxa>ax");
}

TEST_F(Input, TheBackgroundCancelsTouchesAndDropsKeys) {
    add<Listener>(heard, 'a', 0, true)->setBackKeyEnabled(true);
    touch(TouchPhase::Began, {1, 1});
    director.stopAnimation();
    director.backKey();
    director.startAnimation();
    // The touch was cancelled when the animation stopped, so its release after the restart is not
    // heard.
    touch(TouchPhase::Ended, {1, 1});
    director.backKey();
    EXPECT_EQ(heard, "avaxa<");
}

TEST_F(Input, AButtonFiresOnlyWhenReleasedOnItWhileUsable) {
    int taps = 0;
    const auto menu = add<Menu>();
    const auto button = make<Button>();
    button->setSize({10, 10});
    button->setPosition({100, 100});
    button->setHandler([&](Button&) { ++taps; });
    menu->addChild(button);

    // A button 10 wide at x 100 does not itself reach x 115.
    tap({115, 100});
    EXPECT_EQ(taps, 1) << "a small button has a larger target";

    touch(TouchPhase::Began, {100, 100});
    EXPECT_TRUE(button->isPressed());
    touch(TouchPhase::Moved, {200, 100});
    EXPECT_FALSE(button->isPressed());
    touch(TouchPhase::Ended, {200, 100});

    const std::function<void(bool)> switches[] = {
        [&](bool on) { button->setEnabled(on); }, [&](bool on) { button->setTouchEnabled(on); },
        [&](bool on) { menu->setEnabled(on); }, [&](bool on) { menu->setVisible(on); }};
    // Each switch is turned back on before the next is tried, so that every tap is blocked by one
    // switch alone.
    for (const auto& turn : switches) {
        turn(false);
        tap({100, 100});
        turn(true);
    }
    // Still 1, which covers the release away from the button as well as the four switches.
    EXPECT_EQ(taps, 1);
    tap({100, 100});
    EXPECT_EQ(taps, 2);
}

TEST_F(Input, ANodeMayLeaveInsideItsOwnTouchOrTap) {
    const Weak<Node> leaver = add<Leaver>(heard, 'a', 0, false).get();
    add<Listener>(heard, 'b', 1, false);
    // A bare pointer, since a handle held here would keep the menu alive and watchedMenu would
    // never become empty.
    Menu* const menu = add<Menu>().get();
    const Weak<Node> watchedMenu = menu;
    const auto button = make<Button>();
    button->setSize({40, 40});
    button->setPosition({100, 100});
    button->setHandler([&](Button&) {
        menu->removeFromParent();
        heard += '!';
    });
    menu->addChild(button);

    tap({1, 1});
    tap({100, 100});
    // Lets a frame pass before the weak pointers are checked, in case nodes that left during their
    // own event are held until then.
    director.update(0);
    EXPECT_EQ(heard, "avbva^b^!") << "the menu swallows the second";
    EXPECT_FALSE(leaver.get());
    EXPECT_FALSE(watchedMenu.get());
}

}  // namespace

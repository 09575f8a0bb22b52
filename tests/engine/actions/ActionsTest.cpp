/*
 * Runs actions on a node by stepping the director with chosen times, then checks the node's state
 * and a string of letters. Each note action appends its letter when it runs, so the string records
 * which steps ran and in what order. The frames are long on purpose in places, so one update can
 * cross several steps.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

struct Actions : testing::Test, test::Stage {
    Handle<Action> note(char letter) {
        return act::call([this, letter] { notes += letter; });
    }

    const Handle<Node> node = add<Node>();
    std::string notes;
};

TEST_F(Actions, ALongFrameSkipsNoStepAndCarriesItsTimeOver) {
    // The null entry must be skipped without ending the sequence.
    node->run(act::sequence({note('a'), act::moveTo(1, {100, 0}), note('b'), nullptr,
                             act::together({act::moveBy(2, {0, 40}), act::fadeOut(1)}), note('c')}));
    // The move takes 1 of the 1.5 seconds and the pair gets the other 0.5: a quarter of 40 is 10,
    // and half of 255 rounds to 128.
    director.update(1.5f);
    EXPECT_EQ(notes, "ab");
    EXPECT_POINT(node->position(), 100, 10);
    EXPECT_EQ(node->opacity(), 128);

    director.update(10);
    EXPECT_EQ(notes, "abc");
    EXPECT_POINT(node->position(), 100, 40);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, RepeatsStartAfreshEachTime) {
    node->run(act::repeat(act::sequence({act::moveBy(1, {10, 0}), note('r')}), 3));
    node->run(act::forever(act::rotateBy(2, 10)), 7);
    // Ten half seconds make 5 seconds: three moves of 10 end at 30, and the rotation gains 5
    // degrees a second, so 25.
    for (int frame = 0; frame < 10; ++frame) director.update(0.5f);
    EXPECT_EQ(notes, "rrr");
    EXPECT_POINT(node->position(), 30, 0);
    EXPECT_FLOAT_EQ(node->rotation(), 25);
    node->stopAction(7);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, EasesRunFromZeroToOne) {
    for (const Ease& ease : {ease::in(2.5f), ease::out(2), ease::inOut(3), ease::slowDown(2), ease::sineInOut(),
                             ease::backIn(), ease::backOut(), ease::bounceOut(), ease::elasticOut()}) {
        EXPECT_NEAR(ease(0), 0, 1e-5);
        EXPECT_NEAR(ease(1), 1, 1e-5);
    }
    node->setRotation(350);
    // From 350 to 10 is 20 degrees through zero. A quarter of the time eases to half the way,
    // which reads as 0 and not 360.
    node->run(act::eased(act::rotateTo(1, 10), ease::out(2)));
    director.update(0.25f);
    EXPECT_NEAR(node->rotation(), 0, 1e-3) << "half of the short way round";
}

TEST_F(Actions, ANodeMayRemoveItselfOrStopItsActionsInsideItsOwnCallback) {
    Node* const leaver = add<Node>().get();
    const Weak<Node> watched = leaver;
    // The raw pointer keeps nothing alive, so the node must outlast its own callback for setTag to
    // be valid, and be gone afterwards.
    leaver->run(act::sequence({act::call([=] {
                                   leaver->removeFromParent();
                                   leaver->setTag(1);
                               }),
                               note('x')}));
    node->run(act::sequence({act::call([&] {
                                 // This drops y and the waiting z, but must spare n, which starts
                                 // after it.
                                 node->stopAllActions();
                                 node->run(note('n'));
                             }),
                             note('y')}));
    node->run(note('z'));
    director.update(1);
    director.update(1);
    EXPECT_EQ(notes, "n");
    EXPECT_FALSE(watched.get());
}

TEST_F(Actions, WaitWhileTheNodeIsOutOfTheSceneAndSurviveANewParent) {
    const auto other = add<Node>();
    node->run(act::sequence({act::call([&] { other->addChild(node); }), act::moveTo(2, {20, 0})}));
    director.update(1);
    // Half the move is done. The five seconds outside the scene must not count, and the last
    // second finishes it.
    node->detach();
    director.update(5);
    EXPECT_POINT(node->position(), 10, 0);
    scene->addChild(node);
    director.update(1);
    EXPECT_POINT(node->position(), 20, 0);
}

}  // namespace

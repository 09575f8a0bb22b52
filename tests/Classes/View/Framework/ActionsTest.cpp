/*
 * Runs actions, particles, shaders, batching and the debug layer in small scenes and compares
 * positions, sounds and child nodes with fixed expectations. Movement is checked on a Stage, whose
 * director is advanced by whole seconds, so the state at a given moment is exact. Sounds and the
 * GL context need a whole Game, while batching works on bare nodes.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "Classes/View/Framework/VQActions.h"
#include "Classes/View/Framework/VQAutoBatchComp.h"
#include "Classes/View/Framework/VQCustomShaders.h"
#include "Classes/View/Framework/VQDebugLayer.h"
#include "Classes/View/Framework/VQParticleMan.h"
#include "Classes/View/Widgets/VQProjectNode.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "tests/support/Gallery.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace testing;

namespace test {
namespace {

// Two updates of one second show the middle and the end of a two-second action that starts from
// (10, 0). With velocity (10, 0) and gravity (0, -10), the first gives x = 10 + 10 and y = -10 /
// 2, the second (30, -20). A fourth argument fixes the total displacement: (40, -40) ends at (50,
// -40).
TEST(GameActions, PathsPassThroughTheirMiddleAndEndWhereAsked) {
    const struct {
        Handle<engine::Action> action;
        Vec2 middle, end;
    } cases[] = {
        {VQGravityDrop::create(2.f, Vec2{10, 0}, Vec2{0, -10}), {20, -5}, {30, -20}},
        {VQGravityDrop::create(2.f, Vec2{10, 0}, Vec2{0, -10}, Vec2{40, -40}), {30, -10}, {50, -40}},
        {VQGravityDrop::create(2.f, Vec2{0, 10}, Vec2{0, -10}, Vec2{8, 0}), {14, 5}, {18, 0}},
        {VQRoundAlong::create(2.f, Vec2{}, kPi), {0, 10}, {-10, 0}},
    };
    Stage stage;
    for (const auto& [action, middle, end] : cases) {
        const auto node = stage.add<Node>();
        node->setPosition({10, 0});
        node->run(action);
        stage.director.update(1);
        EXPECT_POINT(node->position(), middle.x, middle.y);
        stage.director.update(1);
        EXPECT_POINT(node->position(), end.x, end.y);
    }
}

TEST(GameActions, AProjectorTurnsEdgeOnAboutItsPivot) {
    Stage stage;
    const auto node = stage.add<VQProjectNode>();
    VQProjectorComp& projector = node->GetProjector();
    projector.SetVerticalAxis(false);
    projector.SetPivot({5, 0});
    node->run(VQProjectRotate::create(1.f, projector, kPi / 2));
    stage.director.update(1);
    // A quarter turn leaves the plane no width, so a point 35 to the right of the pivot lands on
    // the pivot.
    EXPECT_POINT(projector.ConvertPoint({40, 0}), 5, 0);
}

TEST(GameActions, ASoundPlaysOnceWhetherItsTurnComesOrNot) {
    Game game;
    const auto node = make<Node>();
    VQCCBDialog::GetSceneRoot()->addChild(node);
    // The sound is due after one second. Stopping at 0.5 comes before its turn and stopping at 1.5
    // after it; both must give exactly one sound.
    for (const double seconds : {0.5, 1.5}) {
        game.takeSounds();
        node->run(act::sequence({act::delay(1), VQPlaySound::create("13_wheel"), act::delay(1)}));
        game.run(seconds);
        node->stopAllActions();
        EXPECT_THAT(game.takeSounds(), ElementsAre(HasSubstr("13_wheel")));
    }
}

TEST(Particles, APropertyListIsReadOnceAndCopiedFromThenOn) {
    const TempDir folder;
    const std::string file = folder.path() / "dust.plist";
    std::ofstream(file) << "<plist><dict><key>count</key><integer>7</integer><key>free</key><true/></dict></plist>";
    const auto first = VQParticleMan::LoadParticle(file, nullptr, {}, false);
    // With the file gone, the second load can succeed only from what the first one kept.
    std::filesystem::remove(file);
    const auto second = VQParticleMan::LoadParticle(file, nullptr, {}, true);

    EXPECT_NE(first, second);
    EXPECT_EQ(second->settings().count, 7);
    EXPECT_TRUE(second->settings().free);
}

TEST(Shaders, ProgramsBuildAndOutliveTheirContext) {
    Game game;
    VQCustomShaderManager& shaders = *VQCustomShaderManager::GetInstance();
    const Handle<VQCustomColorProgram> programs[] = {shaders.GetProgramByType<VQCustomProgramX2>(),
                                                     shaders.GetProgramByType<VQCustomProgramColorize>()};
    // The handles were taken before the loss, so the same program objects must work again without
    // a new request.
    game.loseGlContext();
    for (const auto& program : programs) EXPECT_TRUE(program->isUsable() && program->GetColorUniform() >= 0);
}

TEST(AutoBatch, StartsABatchForEachRunOfOnePicture) {
    const auto owner = make<Node>();
    VQAutoBatchComp batcher(*owner);
    const Handle<Image> one = make<Image>(Bitmap(1, 1)), other = make<Image>(Bitmap(1, 1));
    for (const auto& image : {one, one, other}) {
        const auto sprite = make<Sprite>();
        sprite->setImage(image);
        EXPECT_FALSE(batcher.OnAddChild(sprite, 0, 0));
    }
    // False meant that the sprite went into a batch. True leaves adding the plain node to the
    // caller, so the owner still has just its two batches.
    EXPECT_TRUE(batcher.OnAddChild(make<Node>(), 0, 0));
    ASSERT_EQ(owner->children().size(), 2u);
    EXPECT_EQ(owner->children().front()->children().size(), 2u);
}

TEST(DebugLayer, KeepsOnePanelOfLinesAndSlidesOutWhenTapped) {
    Stage stage;
    const auto layer = stage.add<VQDebugLayer>();
    layer->setPosition({320, 240});
    for (int line = 0; line < 40; ++line) layer->showLog(std::to_string(line));
    // The newest lines stay: 31 texts reach from 9 to 39, so 8 is the latest one dropped.
    EXPECT_THAT(shownTexts(*layer), AllOf(SizeIs(31), Contains("39"), Not(Contains("8"))));

    stage.tap({100, 240});
    EXPECT_EQ(layer->children().front()->position().x, 0);
    stage.tap({310, 90});
    EXPECT_EQ(layer->children().front()->position().x, -320);
}

}  // namespace
}  // namespace test

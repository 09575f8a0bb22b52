/*
 * Follows the game from its loading screen to the started state, then checks how the design size
 * and screenshots relate to the frame. Some tests hold back the login reply, so that they can send
 * the login event themselves and control the time that passes.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/View/GameScene.h"
#include "engine/base/Clock.h"
#include "engine/graphics/Bitmap.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "tests/support/Gallery.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

void holdLogin(Server& server) {
    server.hold("api/login");
}

TEST(Start, TheLoadingScreenStaysUntilLoginAndTheAdWaitHaveBothEnded) {
    Game game(holdLogin);
    VQGameEvent(VQ_GAME_EVENT_LOGIN_FAILED).Dispatch();
    // The failed login ends one of the two waits. The other still runs at 5.5 seconds and is over
    // by 5.5 + 0.6 = 6.1.
    game.run(5.5);
    EXPECT_EQ(topLayout(), "Loading.ccbi");

    game.run(0.6);
    EXPECT_TRUE(navigator().IsStarted());
    EXPECT_FALSE(VQCCBDialog::FindCachedDialog("Loading.ccbi"));
    EXPECT_EQ(navigator().GetViewChips(), game.profile().GetChips());
}

TEST(Start, AClockSetBackDoesNotHoldTheLoadingScreen) {
    Game game(holdLogin);
    VQGameEvent(VQ_GAME_EVENT_LOGIN_FAILED).Dispatch();
    // An hour back, the elapsed time would be negative; a single step must still end the wait.
    engine::Clock::freeze(engine::Clock::wall() - 3600);
    game.step();
    EXPECT_TRUE(navigator().IsStarted());
}

TEST(Start, TheDesignSizeFollowsEveryShapeOfTheFrame) {
    Game game;
    // The design size grows from 320 by 480, or 480 by 320 when wide, along one side to match the
    // frame. For 540 by 1170 the width stays 320 and the height is 320 * 1170 / 540 = 693.33; for
    // 600 by 800 the height stays 480 and the width becomes 360.
    const struct {
        int width, height;
        engine::Size design;
    } frames[] = {
        {540, 1170, {320, 693.33f}}, {600, 800, {360, 480}}, {960, 540, {568.89f, 320}}, {512, 384, {480, 360}}};
    for (const auto& [width, height, design] : frames) {
        game.resize(width, height);
        EXPECT_EQ(navigator().IsLandscape(), width > height);
        EXPECT_POINT(engine::Director::instance().visibleSize().extent(), design.width, design.height);
        EXPECT_POINT(VQCCBDialog::GetSceneRoot()->size().extent(), design.width, design.height);
    }
}

TEST(Start, AScreenShotHasTheSizeAskedForAndThePictureOfTheScreen) {
    Game game(holdLogin);
    const std::string file = game.dataFolder() / "shot.png";
    ASSERT_TRUE(GameScene::SaveScreenShot(file, 0.5f, false, 0));

    const auto shot = engine::Bitmap::decodePng(engine::Files::read(file).value()).value();
    ASSERT_EQ(std::pair(shot.width, shot.height), std::pair(160, 240));
    // Rows of the picture count downwards and screen points upwards. At half scale, column 10 of
    // row 230 is the point (20, 480 - 460), hence (20, 20).
    const auto corner = shot.row(230)[10];
    EXPECT_TRUE(game.pixelAt({20, 20}).isNear({corner.r, corner.g, corner.b}, 12));
}

TEST(Start, Gallery) {
    Game game;
    gallery(game, [] { navigator().ShowLoading(); });
    gallery(game, [] { navigator().ShowLoading(), VQCCBDialog::ShowWaitingLayer(); }, {"waiting"});
}

}  // namespace
}  // namespace test

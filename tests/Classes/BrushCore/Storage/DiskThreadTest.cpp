// Play waits for no disk: the game's files are written and synced on a thread of their own.
#include <future>

#include <gmock/gmock.h>

#include "Classes/BrushCore/Storage/DiskThread.h"
#include "Classes/BrushCore/Storage/SyncTally.h"
#include "Classes/BrushCore/Storage/VQDBHandler.h"
#include "engine/platform/Files.h"
#include "tests/Classes/BrushCore/Storage/Session.h"

namespace {

// The first job holds the disk's thread at `go`, so the three posted after it are sure to be
// waiting together when it is released.
TEST(DiskThread, ThreadedJobsRunInTurnAndOnlyTheLatestOfThoseWaitingUnderOneName) {
    std::promise<void> running, go;
    std::vector<std::string> ran;  // by the disk's thread, and read once it is idle
    DiskThread::Post("first", [&] {
        running.set_value();
        go.get_future().wait();
        ran.push_back("first");
    });
    // Without this wait the first job could itself still be queued while the others are posted,
    // and the test would depend on timing.
    running.get_future().wait();
    DiskThread::Post("file", [&] { ran.push_back("old text"); });
    DiskThread::Post("other", [&] { ran.push_back("other"); });
    // Replaces the waiting job of the same name and takes its place in the queue, which is why
    // "new text" is expected before "other".
    DiskThread::Post("file", [&] { ran.push_back("new text"); });
    go.set_value();
    DiskThread::Drain();
    EXPECT_THAT(ran, testing::ElementsAre("first", "new text", "other"));
}

TEST(DiskThread, ThreadedStartOfANewPlayerMakesTheGlThreadWaitForNoSync) {
    // Two tallies are compared: this thread's must stay the same while the one over all threads
    // rises, so syncs did happen, but elsewhere.
    const int here = SyncTally::OnThisThread();
    const int inAll = SyncTally::InAll();
    test::Game game;
    EXPECT_EQ(SyncTally::OnThisThread(), here);

    DiskThread::Drain();
    EXPECT_GT(SyncTally::InAll(), inAll);
    VQDBHandler& database = *VQDBHandler::GetInstance();
    ASSERT_TRUE(database.QueryData(VQ_DBDATA_USER_DATA));
    EXPECT_EQ(ParseJson(*database.GetData(VQ_DBDATA_USER_DATA))["currentChips"], game.profile().GetChips());
}

TEST(DiskThread, ThreadedPlayOfARoundWithItsPayoutAndALevelUpMakesTheGlThreadWaitForNoSync) {
    test::Game game;
    // Finishes the writes of the game's start, so that they are not counted among those of the
    // round.
    DiskThread::Drain();
    const int here = SyncTally::OnThisThread();
    const int inAll = SyncTally::InAll();
    test::playSession(game);
    EXPECT_EQ(SyncTally::OnThisThread(), here);

    DiskThread::Drain();
    EXPECT_GT(SyncTally::InAll(), inAll);
    VQDBHandler& database = *VQDBHandler::GetInstance();
    ASSERT_TRUE(database.QueryData(VQ_DBDATA_USER_DATA));
    const Json::Value stored = ParseJson(*database.GetData(VQ_DBDATA_USER_DATA));
    EXPECT_EQ(stored["currentChips"], game.profile().GetChips());
    EXPECT_EQ(stored["currentLevel"], 2);
    // The save file is a second copy beside the database, so it is read on its own.
    EXPECT_EQ(ParseJson(engine::Files::read(VQUserData::GetFilePath()).value_or(""))["currentLevel"], 2);
}

}  // namespace

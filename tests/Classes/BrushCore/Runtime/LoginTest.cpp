/*
 * Runs whole games against a scripted server and checks what a login, or its failure, leaves in
 * the profile, the runtime and the requests sent. The fixture registers its listeners before a
 * test creates its `test::Game`, so events raised while the game starts up are caught in `heard`.
 * A test scripts the server through the function it hands to the game, moves time on with `skip`
 * or `step`, and then compares the exact sequence of events. Where a profile must outlive a run,
 * one process plays in a folder and a second game opens the same folder.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/Network/VQEnvelope.h"
#include "engine/base/Clock.h"
#include "libKelSDK/core/KelEventManager.h"
#include "tests/support/Game.h"
#include "tests/support/Process.h"
#include "tests/support/Screens.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr char kLogin[] = "api/login";
// The wall clock that a test device starts with, cast to int so that it compares directly with the
// profile's timestamps.
const int kStart = static_cast<int>(test::DeviceOptions().wallClock);

class Login : public testing::Test {
protected:
    // The events must be heard from the first frame, so registration happens here and not in the
    // tests. The callbacks keep `this` and note the id they were registered for, which lets a test
    // compare order as well as number.
    Login() {
        for (const int id : {VQ_GAME_EVENT_SERVER_DATA_READY, VQ_GAME_EVENT_LOGIN_SUCCEEDED, VQ_GAME_EVENT_LOGIN_FAILED,
                             VQ_GAME_EVENT_LOGIN_TIMEOUT}) {
            KelEventManager::GetInstance()->addEventCallback(id, [this, id](const KelEvent&) { heard.push_back(id); });
        }
    }

    std::vector<int> heard;
};
using LoginInClassic = Login;
using LoginInBasic = Login;

// Has the signature of a server set-up, so a test can hand it straight to the game. The login then
// stays unanswered until the test calls `release`.
void holdLogin(test::Server& server) {
    server.hold(kLogin);
}

TEST_F(Login, ANewPlayerLogsInAndIsReported) {
    test::Game game;
    game.skip(60);  // No time-out follows an answer.
    EXPECT_THAT(heard, ElementsAre(VQ_GAME_EVENT_SERVER_DATA_READY, VQ_GAME_EVENT_LOGIN_SUCCEEDED));
    // The profile is stamped when it is made, so the 60 seconds skipped above must not show here.
    EXPECT_EQ(game.profile().GetCreatedTimestamp(), kStart);
    EXPECT_FALSE(game.runtime().IsExistingUser());

    const auto logins = game.server().requests(kLogin);
    // One request in a whole minute: an answered login is not repeated.
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0]["id"], game.profile().GetUserID());
    EXPECT_EQ(logins[0]["ignoreIds"], Json::Value(Json::arrayValue));
    EXPECT_EQ(game.server().requests("api/settings/record").at(0)["settings"]["CurrentClassicDraw3"], false);

    const auto records = game.server().events("login");
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0]["success"], true);
    EXPECT_EQ(records[0]["timeout"], false);
    EXPECT_EQ(records[0]["intVersion"], 65);
    EXPECT_EQ(game.server().requests("ga/session_start").at(0)["properties"]["new_user"], true);
    EXPECT_EQ(game.profile().GetNumberOfNetworkRequestFailure(), 0);
}

TEST_F(Login, TheReplySetsClockGroupAndConfiguration) {
    test::Game game([](test::Server& server) {
        server.addToReply(kLogin, R"({"time": 1800000000, "group": 7, "config": {"AdInterval": 30}})");
    });
    EXPECT_EQ(game.runtime().GetDynConfig()->GetAdInterval(), 30);
    // The last event is the one to look at, because an event logged before the reply arrived could
    // not know its group.
    EXPECT_EQ(game.server().requests("api/bi/log_event").back()["group"], 7);

    game.skip(100);
    // Server time has to run on from the reply by elapsed time. The reply said 1800000000 and 100
    // seconds were skipped, which makes 1800000100; setting the device a day ahead must add
    // nothing to that.
    engine::Clock::freeze(kStart + 86400);  // The player sets the device's clock.
    EXPECT_EQ(game.runtime().GetServerTime(), 1800000100);
}

TEST_F(Login, ABadReplyIsAFailureAndTheGameStartsAllTheSame) {
    // Encrypts a body as a reply would be, so that the last two cases are refused for their
    // content: an array where an object belongs, and a time that is text. The first two are not
    // encrypted at all, and the error text among them holds printf conversions, which would show
    // if it were ever used as a format.
    const auto sealed = [](const char* json) { return GenerateEncryptedContent(ParseJson(json)); };
    for (const std::string& body : {std::string(R"({"error": "%s%n"})"), std::string("<html>"), sealed("[1]"),
                                    sealed(R"({"time": "noon", "group": 3})")}) {
        SCOPED_TRACE(body);
        // A process for each body gives it a new game and an empty `heard`. In one process the
        // failures would add up and the comparison with a single event would not hold.
        test::inOwnProcess([&] {
            test::Game game([&](test::Server& server) { server.answerWith(kLogin, body); });
            game.skip(60);
            EXPECT_THAT(heard, ElementsAre(VQ_GAME_EVENT_LOGIN_FAILED));
            EXPECT_FALSE(game.runtime().IsLoginDone());
            // The last body carries group 3 beside its bad time. Group 0 shows that such a reply
            // is refused as a whole and not member by member.
            EXPECT_EQ(game.profile().GetGroup(), 0);
            EXPECT_NEAR(game.runtime().GetServerTime(), engine::Clock::wall(), 1);
            EXPECT_EQ(game.server().events("login").at(0)["success"], false);
            EXPECT_THAT(game.server().requests("ga/"), IsEmpty());
            return "";
        });
    }
}

TEST_F(LoginInClassic, MembersOfTheWrongTypeDoNoHarm) {
    test::Game game([](test::Server& server) {
        // Each of these members has a type other than the one expected, yet the login counts as
        // done and the player keeps some chips. Compare the bad time in the test above, which
        // makes the whole login fail.
        server.addToReply(kLogin, R"({"user": 5, "group": "a", "config": [], "tasks": {}, "latestVersionV2": 66})");
    });
    EXPECT_TRUE(game.runtime().IsLoginDone());
    EXPECT_GT(game.profile().GetChips(), 0);
}

TEST_F(Login, AFreshProfileWaitsFifteenSecondsAndTakesALateReply) {
    test::Game game(holdLogin);
    // Nothing may be heard at 15 seconds; by the seventeenth the time-out must have been
    // announced, and just once.
    game.skip(15);
    EXPECT_THAT(heard, IsEmpty());
    game.skip(1);
    game.skip(1);
    EXPECT_THAT(heard, ElementsAre(VQ_GAME_EVENT_LOGIN_TIMEOUT));
    EXPECT_FALSE(game.runtime().IsLoginDone());

    // Releasing lets the held reply through, and the frame that follows handles it. The late
    // answer adds its two events after the time-out and does not replace it.
    game.server().release();
    game.step();
    EXPECT_THAT(heard, ElementsAre(VQ_GAME_EVENT_LOGIN_TIMEOUT, VQ_GAME_EVENT_SERVER_DATA_READY,
                                   VQ_GAME_EVENT_LOGIN_SUCCEEDED));
    const auto records = game.server().events("login");
    ASSERT_THAT(records, SizeIs(2));
    EXPECT_EQ(records[0]["timeout"], true);
    EXPECT_EQ(records[0]["duration"], 10);
    EXPECT_EQ(records[1]["success"], true);
    // 15 + 1 + 1 seconds lie between the request and its late answer.
    EXPECT_EQ(records[1]["duration"], 17);
    // The answer is 17 seconds late, so a server clock that counted from the sending of the
    // request would be well outside this tolerance.
    EXPECT_NEAR(game.runtime().GetServerTime(), engine::Clock::wall(), 1);
}

TEST_F(Login, ANewerVersionIsOfferedOnceAfterTheFirstScreen) {
    test::Game game([](test::Server& server) {
        // 66 is one more than the 65 that the game reports as its `intVersion`.
        server.addToReply(kLogin, R"({"latestVersionV2": {"version": 66, "url": "https://example.com/"}})");
    });
    const engine::Handle<VQCCBDialog> offer(&test::waitFor(game));
    ASSERT_EQ(test::topLayout(), "UpdateNow.ccbi");
    offer->Close();
    test::settle(game);
    // Asks for the check a second time, now that the dialog has been closed; the same version must
    // not be offered again.
    game.runtime().CheckNewVersion();
    EXPECT_NE(test::topLayout(), "UpdateNow.ccbi");
}

TEST_F(Login, AUsedProfileWaitsThreeSeconds) {
    const test::TempDir folder;
    // The first process makes the profile and ends, so that the game below finds it in the folder
    // and counts its player as an existing one.
    test::inOwnProcess([&] { return test::Game(folder.path()).profile().GetUserID(); });

    test::GameOptions options{{}, holdLogin};
    options.dataFolder = folder.path();
    test::Game game(options);
    EXPECT_TRUE(game.runtime().IsExistingUser());
    EXPECT_EQ(game.runtime().GetAdTimer(), 0);
    // The shorter wait lies between these two steps: silence at 3 seconds, a time-out by the
    // fourth.
    game.skip(3);
    EXPECT_THAT(heard, IsEmpty());
    game.skip(1);
    EXPECT_THAT(heard, ElementsAre(VQ_GAME_EVENT_LOGIN_TIMEOUT));
}

TEST_F(Login, TheServerGivesBackAProfileThatTheDeviceLost) {
    const test::TempDir folder;
    // The chips come back from the other process as text, which is why the comparison below is
    // made between strings.
    const std::string chips = test::inOwnProcess([&] {
        test::Game game(folder.path());
        game.profile().IncreaseChips(12345);
        // The server must hold the final count before the process ends, since its copy is the one
        // left once the file is deleted.
        EXPECT_EQ(game.server().requests("api/user/save").back()["data"]["currentChips"], game.profile().GetChips());
        return std::to_string(game.profile().GetChips());
    });
    // Asserted because with the file still there the chips would come from the device and the test
    // would prove nothing.
    ASSERT_TRUE(std::filesystem::remove(folder.path() / "data.db"));

    test::Game game(folder.path());
    EXPECT_EQ(std::to_string(game.profile().GetChips()), chips);
    EXPECT_EQ(game.server().requests("ga/session_start").at(0)["properties"]["new_user"], false);
}

TEST_F(LoginInClassic, QuestsComeWithTheLoginAndAreNotAskedForAgain) {
    test::Game game;
    EXPECT_THAT(game.profile().GetTaskDataMap(), SizeIs(3));
    // With quests already in the profile, a retry must find nothing to do and send no request.
    game.runtime().TryTaskAgain();
    EXPECT_THAT(game.server().requests("api/tasks"), IsEmpty());
}

TEST_F(LoginInClassic, AQuestReplyMakesUpForAFailedLoginWithoutMovingTheClock) {
    test::Game game([](test::Server& server) {
        for (const char* path : {kLogin, "api/tasks"}) server.answerWith(path, R"({"error": "closed"})");
    });
    game.skip(3600);
    game.server().answerWith("api/tasks", "");
    game.runtime().TryTaskAgain();
    game.step();

    // The quest reply raises the same two events as a login that succeeds, so listeners need not
    // know which request brought the data.
    EXPECT_THAT(
        heard, ElementsAre(VQ_GAME_EVENT_LOGIN_FAILED, VQ_GAME_EVENT_SERVER_DATA_READY, VQ_GAME_EVENT_LOGIN_SUCCEEDED));
    EXPECT_TRUE(game.runtime().GetTaskLogic()->HasTask());
    // An hour has been skipped since the failed login. Server time still follows the wall clock,
    // so the quest reply has not set it.
    EXPECT_NEAR(game.runtime().GetServerTime(), engine::Clock::wall(), 1);
}

TEST_F(LoginInBasic, AnOfflineFlavourLogsInToNothingAndKeepsTheWallClock) {
    test::Game game;
    game.skip(60);
    EXPECT_TRUE(game.runtime().IsLoginDone());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(game.server().requests(kLogin), IsEmpty());
    EXPECT_EQ(game.runtime().GetServerTime(), kStart + 60);
}

TEST(LoadingScreen, EndsHoweverLongTheServerWantsTheOpeningAdAwaited) {
    const auto waitForEver = [](test::Server& server) {
        // 2147483647 is the largest 32-bit int, so a wait that adds to it or scales it in that
        // type would overflow.
        server.addToReply("api/login", R"({"config": {"loadingAdTimeout": 2147483647}})");
    };
    EXPECT_NO_THROW(test::Game{waitForEver});
}

}  // namespace

/*
 * Tests of the path between the game and its server: the enciphered envelope, the keys added to
 * each request, the judging of replies and image downloads. The network tests let a game's test
 * server or a replaced transport answer, and a game step delivers the reply to the callback.
 */
#include <gmock/gmock.h>

#include "Classes/Network/VQEnvelope.h"
#include "Classes/Network/VQGameNetwork.h"
#include "engine/platform/Files.h"
#include "engine/platform/HttpClient.h"
#include "tests/support/Game.h"

namespace {

TEST(Envelope, MatchesAnIndependentCipher) {
    setenv("SOLITAIRE_SERVER_KEY", "0123456789abcdef", 1);
    // The JSON with its line end is 8 bytes, which makes 16 hex digits.
    EXPECT_EQ(GenerateEncryptedContent(ParseJson(R"({"a": 1})")), "{\"content\":\"FF4A217BC77FDD92\"}\n");
    // Small letters are read as well, and the odd 17th digit is dropped.
    EXPECT_EQ(GenerateDecryptedContent("ff4a217bc77fdd927"), "{\"a\":1}\n");
    // Characters that aren't hex digits count as zeros.
    EXPECT_EQ(GenerateDecryptedContent("?z"), GenerateDecryptedContent("00"));
}

TEST(VQGameNetwork, TheCommonKeysReplaceTheCallers) {
    test::Game game;
    // The caller's version and uuid give way to the common ones, while a key of its own is passed
    // on.
    VQGameNetwork::GetInstance()->GetTasks(ParseJson(R"({"version": 1, "uuid": "other", "own": 2})"), nullptr);
    const Json::Value request = game.server().requests("api/tasks").at(0);
    EXPECT_EQ(request["own"], 2);
    EXPECT_EQ(request["version"], 65);
    EXPECT_EQ(request["apiVersion"], 1);
    EXPECT_EQ(request["platform"], "android");
    EXPECT_EQ(request["uuid"], game.profile().GetUserID());
}

TEST(VQGameNetwork, OnlyContentIsASuccessAndFailuresAreCounted) {
    // Content must be a string, but it may be empty or decipher to something that isn't JSON; the
    // callback then gets a null value. An error makes the reply a failure even beside valid
    // content.
    const std::pair<const char*, bool> kCases[] = {
        {R"({"content": ""})", true},
        {R"({"content": "ABCDEF"})", true},
        {R"({"error": "%n", "content": ""})", false},
        {R"({"error": {}})", false},
        {R"({"content": [1]})", false},
        {"[]", false},
        {"{", false},
    };
    test::Game game;
    for (const auto& [body, success] : kCases) {
        SCOPED_TRACE(body);
        const int64_t failures = game.profile().GetNumberOfNetworkRequestFailure();
        // The mock belongs to one turn and is checked when the turn ends, so the callback has to
        // come exactly once and within the single step.
        testing::MockFunction<void(bool, const Json::Value&)> callback;
        EXPECT_CALL(callback, Call(success, Json::Value()));
        game.server().answerWith("api/tasks", body);
        VQGameNetwork::GetInstance()->GetTasks({}, callback.AsStdFunction());
        game.step();
        EXPECT_EQ(game.profile().GetNumberOfNetworkRequestFailure() - failures, success ? 0 : 1);
    }
}

TEST(VQGameNetwork, DownloadsLandOnlyInTheWritableFolder) {
    test::Game game;
    engine::HttpResponse response{"", 200, "first"};
    // The transport refers to the local response, so the changes to its body and status below take
    // effect.
    engine::HttpClient::instance().setTransport([&](const engine::HttpRequest&) { return response; });
    const auto download = [&](const std::string& name, bool force) {
        // This text is returned if the callback never comes, which fails every expectation.
        std::string saved = "no answer";
        const auto note = [&](bool success, const char* path, const char*) {
            saved = success ? engine::Files::read(path).value() : "failed";
        };
        VQGameNetwork::GetInstance()->DownloadImage("http://127.0.0.1/a.png", name.c_str(), "tag", note, force);
        game.step();
        return saved;
    };

    EXPECT_EQ(download("a.png", false), "first");
    response.body = "second";
    // The file is already there, so without force the new body isn't fetched.
    EXPECT_EQ(download("a.png", false), "first");
    EXPECT_EQ(download("a.png", true), "second");
    // This path ends in the writable folder after all, but it leaves the folder on the way and is
    // refused.
    const std::string back = "../" + game.dataFolder().filename().string() + "/a.png";
    for (const std::string& name : {back, std::string("/a.png"), std::string("no-folder/a.png"), std::string()}) {
        EXPECT_EQ(download(name, true), "failed") << name;
    }
    response.status = 404;
    EXPECT_EQ(download("b.png", false), "failed");
    // A failed download must not leave the error page behind as an image.
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder() / "b.png"));
    // The client outlives this test, and the transport would go on referring to the destroyed
    // response.
    engine::HttpClient::instance().setTransport(nullptr);
}

}  // namespace

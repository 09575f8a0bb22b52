/*
 * Sends requests straight to the game server's code and reads its answers. The ask helper seals a
 * request, has it answered and opens the reply, while answer passes a body on as it stands, so a
 * test can send a bad one. The clock stands at 1234, and a temporary folder carries state from one
 * request to the next.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Network/VQEnvelope.h"
#include "host/server/GameServer.h"
#include "tests/support/Paths.h"

namespace {

class GameServer : public testing::Test {
protected:
    // Each request meets a new server, so only what is in the folder lasts.
    std::string answer(const std::string& path, const std::string& body) {
        return host::GameServer(folder.path(), [] { return 1234; }).answer(path, body);
    }
    Json::Value ask(const std::string& path, const std::string& request) {
        return host::GameServer::contentOf(path, answer(path, sealed(request)));
    }
    static std::string sealed(const std::string& json) { return GenerateEncryptedContent(ParseJson(json)); }

    test::TempDir folder;
};

TEST_F(GameServer, KeepsEachPlayersProfileInsideItsFolder) {
    ask("api/user/save", R"({"uuid": "../ann", "data": {"gold": 1}})");
    ask("api/user/save", R"({"uuid": "../ann", "data": {"gold": 2}})");
    EXPECT_EQ(ask("api/login", R"({"uuid": "../ann"})")["user"]["gold"], 2);

    const Json::Value stranger = ask("api/login", R"({"uuid": "bob"})");
    EXPECT_EQ(stranger["time"], 1234);
    EXPECT_TRUE(stranger["user"].isNull());
    // A profile stored under the bare name could land beside the server's own folder, where it
    // would count as a second entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(GameServer, DealsTwoSetsThatAvoidTheOneBefore) {
    const Json::Value held = ask("api/tasks", R"({"uuid": "ann"})")["tasks"][0];
    const Json::Value sets = ask("api/tasks", R"({"uuid": "ann", "ignoreIds": )" + ToCompactJson(held) + "}")["tasks"];
    ASSERT_EQ(sets.size(), 2U);
    ASSERT_EQ(held.size(), 3U);
    for (Json::ArrayIndex group = 0; group < held.size(); ++group) {
        // Ids are grouped by hundreds: the first group holds 100 to 199, the second 200 to 299.
        EXPECT_EQ(sets[0][group].asUInt() / 100, group + 1);
        EXPECT_NE(sets[0][group], held[group]);
        // Neighbouring sets are compared, so the second set may still match the held one.
        EXPECT_NE(sets[1][group], sets[0][group]);
    }
}

TEST_F(GameServer, RefusesBadRequestsAndWhatItCannotSave) {
    // A file where the server wants a folder makes saving fail, so the well-formed save below is
    // refused as well. The stream closes at the end of the statement.
    std::ofstream(folder.path() / "server") << "a file in the folder's place";
    const std::pair<const char*, std::string> kCases[] = {
        {"api/login", "junk"},
        {"api/login", R"({"uuid": "not enciphered"})"},
        {"api/login", sealed(R"({"uuid": 5})")},
        {"api/login", sealed(R"({"uuid": ")" + std::string(500, 'a') + "\"}")},
        {"api/user/save", sealed(R"({"uuid": "ann", "data": []})")},
        {"api/user/save", sealed(R"({"uuid": "ann", "data": {}})")},
        {"api/bi/log_event", sealed(R"({"uuid": "ann"})")},
        {"api/settings/record", sealed(R"({"uuid": "ann"})")},
        {"api/other", sealed(R"({"uuid": "ann", "settings": {}})")},
        {"ga/session_end/package", "junk"},
    };
    // Errors are parsed straight from the answer, so they have to come unsealed.
    for (const auto& [path, body] : kCases)
        EXPECT_TRUE(ParseJson(answer(path, body))["error"].isString()) << path << body;
}

}  // namespace

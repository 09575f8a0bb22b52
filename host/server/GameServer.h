// What the local game server answers; docs/server-protocol.md describes the exchange.
#pragma once

#include <ctime>
#include <functional>
#include <mutex>
#include <string>

#include "host/server/ProfileStore.h"
#include "host/server/QuestDealer.h"

namespace host {

// Safe on any thread.
class GameServer {
public:
    using Clock = std::function<std::time_t()>;

    // Keeps the profiles in the sub-folder "server".
    GameServer(const std::filesystem::path& dataFolder, Clock clock);

    // The body of the reply to a POST. A bad request gets {"error": text}.
    std::string answer(const std::string& path, const std::string& body);

    // The JSON that a request or reply carries, deciphered if its path is; null when it cannot be read.
    static Json::Value contentOf(const std::string& path, const std::string& body);

private:
    Json::Value serve(const std::string& path, const Json::Value& request);
    Json::Value login(const std::string& uuid, const Json::Value& request);
    Json::Value quests(const Json::Value& request);

    std::mutex m_mutex;
    Clock m_clock;
    ProfileStore m_profiles;
    QuestDealer m_quests;
};

// Makes the game of this process, which must not have started yet, send its requests and analytics to `url`.
void pointGameAt(std::string url);

}  // namespace host

// The local game server under a test's control: it records what it receives and can answer late, wrongly or not at all.
#pragma once

#include <condition_variable>
#include <map>
#include <set>

#include <json/writer.h>  // Lets a failed expectation print its JSON.

#include "host/server/GameServer.h"
#include "host/server/LoopbackServer.h"

namespace test {

// Points the game at itself and tells the time by engine::Clock. Paths are written "api/login".
class Server {
public:
    explicit Server(const std::filesystem::path& dataFolder);
    ~Server();

    const std::string& url() const { return m_http.url(); }

    // The deciphered requests to the paths that begin with `path`, oldest first.
    std::vector<Json::Value> requests(const std::string& path) const;
    // The analytics payloads of one "type", and of one "action" if that is given.
    std::vector<Json::Value> events(const std::string& type, const std::string& action = "") const;
    void forgetRequests();

    // From now on this is the whole body of the path's replies; an empty one brings the proper replies back.
    void answerWith(const std::string& path, const std::string& body);
    // From now on the members of the JSON `object` are merged into the path's proper replies.
    void addToReply(const std::string& path, const std::string& object);

    // Holds the path's replies back until release(). The game's later requests wait behind a held one.
    void hold(const std::string& path);
    void release();
    bool isHolding() const;
    // Waits until a request to a held path has come, so that its reply tells the time at which it was sent.
    void awaitHeldRequest();

private:
    struct Request {
        std::string path;
        Json::Value content;
    };

    std::string answer(const std::string& path, const std::string& body);
    std::string properReply(const std::string& path, const std::string& body);

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::condition_variable m_arrived;
    int m_waitingAtHold = 0;
    std::vector<Request> m_requests;
    std::map<std::string, std::string> m_bodies;
    std::map<std::string, Json::Value> m_additions;
    std::set<std::string> m_held;
    host::GameServer m_server;
    host::LoopbackServer m_http;
};

}  // namespace test

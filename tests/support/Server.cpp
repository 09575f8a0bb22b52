/*
 * Records each request, then answers with the body that the test set or with the local game
 * server's reply, into which the test's additions are merged. The HTTP server calls answer() while
 * the test uses the other methods, so one mutex guards the shared state. Two condition variables
 * connect them: one tells the test that a request waits at a held path, the other lets that
 * request go on.
 */
#include "tests/support/Server.h"

#include <stdexcept>

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Network/VQEnvelope.h"
#include "engine/base/Clock.h"

namespace test {
namespace {

// Real time: the game's requests go out on a thread of their own, which a loaded machine may start late.
constexpr std::chrono::seconds kLongestWaitForARequest{30};

// Objects are merged member by member; anything else, arrays included, is replaced whole.
// {"a":{"b":1}} with {"a":{"c":2}} gives {"a":{"b":1,"c":2}}.
void merge(Json::Value& target, const Json::Value& addition) {
    if (!target.isObject() || !addition.isObject()) {
        target = addition;
        return;
    }
    for (const std::string& key : addition.getMemberNames()) merge(target[key], addition[key]);
}

}  // namespace

Server::Server(const std::filesystem::path& dataFolder)
    : m_server(dataFolder, engine::Clock::wallSeconds),
      m_http([this](const std::string& path, const std::string& body) { return answer(path, body); }) {
    host::pointGameAt(url());
}

Server::~Server() {
    // A request still waiting in answer() would have nobody left to wake it.
    release();
}

std::vector<Json::Value> Server::requests(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Json::Value> found;
    for (const Request& request : m_requests) {
        // True only for a match at the start, so "api/login" also finds longer paths that begin
        // so.
        if (request.path.rfind(path, 0) == 0) found.push_back(request.content);
    }
    return found;
}

std::vector<Json::Value> Server::events(const std::string& type, const std::string& action) const {
    std::vector<Json::Value> found;
    // requests() takes the mutex itself. Locking it here too would deadlock, as std::mutex is not
    // recursive.
    for (const Json::Value& request : requests("api/bi/log_event")) {
        const Json::Value& event = request["event"];
        if (event["type"] == type && (action.empty() || event["action"] == action)) found.push_back(event);
    }
    return found;
}

void Server::forgetRequests() {
    const std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void Server::answerWith(const std::string& path, const std::string& body) {
    const std::lock_guard lock(m_mutex);
    m_bodies[path] = body;
}

void Server::addToReply(const std::string& path, const std::string& object) {
    const Json::Value addition = ParseJson(object);
    if (!addition.isObject()) throw std::invalid_argument("not a JSON object: " + object);
    const std::lock_guard lock(m_mutex);
    // Additions pile up over several calls; for the same member the latest wins.
    merge(m_additions[path], addition);
}

void Server::hold(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    m_held.insert(path);
}

void Server::release() {
    const std::lock_guard lock(m_mutex);
    m_held.clear();
    m_released.notify_all();
}

void Server::awaitHeldRequest() {
    std::unique_lock lock(m_mutex);
    // Waiting frees the mutex, which answer() needs to count itself in. A request already held
    // satisfies this at once.
    if (!m_arrived.wait_for(lock, kLongestWaitForARequest, [&] { return m_waitingAtHold > 0; })) {
        throw std::runtime_error("no request came to a held path");
    }
}

bool Server::isHolding() const {
    const std::lock_guard lock(m_mutex);
    return !m_held.empty();
}

std::string Server::answer(const std::string& path, const std::string& body) {
    std::unique_lock lock(m_mutex);
    m_requests.push_back({path, host::GameServer::contentOf(path, body)});
    // Recorded and composed before the hold: the test can read a held request, and a later
    // answerWith() does not change its reply.
    std::string reply = m_bodies[path].empty() ? properReply(path, body) : m_bodies[path];
    if (m_held.count(path)) {
        ++m_waitingAtHold;
        m_arrived.notify_all();
        m_released.wait(lock, [&] { return m_held.count(path) == 0; });
        --m_waitingAtHold;
    }
    return reply;
}

// Expects m_mutex to be locked by the caller, as it reads m_additions. The reply has to be
// deciphered for the merge and enciphered again after it.
std::string Server::properReply(const std::string& path, const std::string& body) {
    const std::string reply = m_server.answer(path, body);
    if (m_additions[path].isNull()) return reply;
    Json::Value content = host::GameServer::contentOf(path, reply);
    merge(content, m_additions[path]);
    return GenerateEncryptedContent(content);
}

}  // namespace test

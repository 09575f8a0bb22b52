/*
 * Turns the path and body of a POST into the text of a reply. answer() takes the lock, lets
 * contentOf() read the body, has serve() pick the work by path, and enciphers the result. Checks
 * anywhere below it throw Refusal, which answer() turns into an error reply. One lock covers the
 * whole request because the profile files and the dealer's random state are shared between the
 * server's threads.
 */
#include "host/server/GameServer.h"

#include <cstdlib>
#include <stdexcept>

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Network/VQEnvelope.h"

namespace host {
namespace {

// The game waits until more than this many seconds have passed for its opening ad, and a desktop has none.
constexpr int kLoadingAdTimeout = -1;

// A type of its own, so that answer() catches only refused requests; other exceptions go on to its
// caller.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const std::string& complaint) {
    if (!condition) throw Refusal(complaint);
}

const Json::Value& objectIn(const Json::Value& request, const char* key) {
    const Json::Value& member = JsonMember(request, key);
    require(member.isObject(), std::string(key) + " must be an object");
    return member;
}

// rfind() from position 0 can match only at the start, so a path that has the prefix further in
// does not count.
bool isAnalytics(const std::string& path) {
    return path.rfind("ga/session_start/", 0) == 0 || path.rfind("ga/session_end/", 0) == 0;
}

}  // namespace

// The seed comes from m_clock, as `clock` has been moved from by then. This needs m_clock to stay
// declared before m_quests.
GameServer::GameServer(const std::filesystem::path& dataFolder, Clock clock)
    : m_clock(std::move(clock)), m_profiles(dataFolder / "server"), m_quests(static_cast<unsigned>(m_clock())) {}

std::string GameServer::answer(const std::string& path, const std::string& body) {
    const std::lock_guard lock(m_mutex);
    try {
        const Json::Value request = contentOf(path, body);
        // An unreadable body arrives here as null and is refused before a uuid is looked for.
        require(request.isObject(), "unreadable request");
        return isAnalytics(path) ? "{}\n" : GenerateEncryptedContent(serve(path, request));
    } catch (const Refusal& refusal) {
        // This reply goes out as plain JSON, unlike the enciphered one for an accepted request.
        Json::Value reply;
        reply["error"] = refusal.what();
        return ToCompactJson(reply);
    }
}

Json::Value GameServer::contentOf(const std::string& path, const std::string& body) {
    const Json::Value json = ParseJson(body);
    // There are two layers of JSON: the outer object holds the cipher text in "content", and the
    // deciphered text is parsed again.
    return isAnalytics(path) ? json : ParseJson(GenerateDecryptedContent(JsonGet<std::string>(json, "content")));
}

Json::Value GameServer::serve(const std::string& path, const Json::Value& request) {
    const auto uuid = JsonGet<std::string>(request, "uuid");
    // The uuid becomes a file name with two hexadecimal digits a byte, so 100 bytes give 200
    // characters before the extension.
    require(!uuid.empty() && uuid.size() <= ProfileStore::kMaxUuidLength, "bad uuid");

    if (path == "api/login") return login(uuid, request);
    if (path == "api/tasks") return quests(request);
    if (path == "api/user/save") {
        // objectIn() throws before save() is entered, so data that is no object cannot replace a
        // stored profile.
        require(m_profiles.save(uuid, objectIn(request, "data")), "the profile could not be saved");
    } else if (path == "api/bi/log_event") {
        // The event is checked for its shape and then dropped.
        objectIn(request, "event");
    } else {
        require(path == "api/settings/record", "unknown path");
        objectIn(request, "settings");
    }
    return Json::objectValue;
}

Json::Value GameServer::login(const std::string& uuid, const Json::Value& request) {
    Json::Value reply = quests(request);
    reply["user"] = m_profiles.load(uuid);
    reply["group"] = 0;
    reply["config"]["loadingAdTimeout"] = kLoadingAdTimeout;
    return reply;
}

Json::Value GameServer::quests(const Json::Value& request) {
    Json::Value reply;
    reply["time"] = static_cast<Json::Int64>(m_clock());
    reply["tasks"] = ToJson(m_quests.deal(JsonGet<std::set<int>>(request, "ignoreIds")));
    return reply;
}

void pointGameAt(std::string url) {
    // With nothing but slashes, or an empty text, the search gives npos, and adding 1 wraps to 0,
    // which erases everything. For "abc//" it gives 2, and the erasing starts at 3.
    url.erase(url.find_last_not_of('/') + 1);
    setenv("SOLITAIRE_SERVER_URL", url.c_str(), /*overwrite=*/1);
    setenv("SOLITAIRE_ANALYTICS_ADDRESS", url.c_str(), /*overwrite=*/1);
}

}  // namespace host

/*
 * Runs HTTP requests one after the other on a worker thread and brings each reply back through the
 * director. send() numbers a request, keeps its callback in a map and queues a job; the job runs a
 * Transfer on a curl session that outlives it, and post() sends back the number and the reply. The
 * posted function then takes the callback out of the map by that number. Cancelling empties the
 * map, so a reply that was already posted finds nothing to call.
 */
#include "engine/platform/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/platform/Worker.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr long kConnectTimeoutMs = 10'000;
// The longest that run() sleeps before it looks at the cancel flag again; network activity or the
// wakeup from cancelAll() ends the sleep sooner.
constexpr int kPollMs = 1000;
constexpr char kLibrary[] = "libcurl.so.4";

// The transfer library brings some twenty others, for its protocols and their security. Loading them with the game
// would hold up its start by several milliseconds, so the network's thread loads them.
// clang-format off
#define TRANSFER_FUNCTIONS(F) \
    F(curl_global_init) F(curl_easy_init) F(curl_easy_setopt) F(curl_easy_getinfo) F(curl_easy_strerror) \
    F(curl_easy_cleanup) F(curl_multi_init) F(curl_multi_add_handle) F(curl_multi_remove_handle) \
    F(curl_multi_perform) F(curl_multi_poll) F(curl_multi_wakeup) F(curl_multi_info_read) F(curl_multi_cleanup) \
    F(curl_slist_append) F(curl_slist_free_all)
// clang-format on

struct Library : SharedLibrary {
    Library() : SharedLibrary(kLibrary) {
        TRANSFER_FUNCTIONS(SHARED_LIBRARY_FIND)
        usable = complete() && this->curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        const std::string why = complete() ? "it fails to start" : error();
        if (!usable) warn("no network, since its library cannot be loaded: " + why);
    }

    bool usable;
    TRANSFER_FUNCTIONS(SHARED_LIBRARY_MEMBER)
};

// Never destroyed, since a transfer may still be under way as the process ends.
const Library& curl() {
    // The first caller loads the library and any other thread that calls meanwhile waits for it,
    // so the first call belongs on the worker.
    static const Library& library = *new Library;
    return library;
}

// Curl reads 0 as no limit at all, so a time-out shorter than its unit becomes one unit.
long toMilliseconds(double seconds) {
    // A week is 604,800,000 ms, which fits even a 32-bit long. Rounding up turns 0.0004 s into 1
    // ms; zero, negative and NaN times also give 1.
    constexpr double kLongest = 7 * 24 * 3600 * 1000.0;
    const double milliseconds = std::ceil(seconds * 1000);
    return milliseconds >= 1 ? static_cast<long>(std::min(milliseconds, kLongest)) : 1;
}

// The status stays 0, so received() is false for the result.
HttpResponse failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

// A proxy could not reach a server on this machine.
std::string hostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    const std::string others = configured ? configured : "";
    return others == "*" ? others : "localhost,127.0.0.1,::1," + others;
}

// One request, for as long as it is under way.
class Transfer {
public:
    Transfer(CURLM* session, const HttpRequest& request) : m_session(session), m_limit(request.maxReplyBytes) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_TIMEOUT_MS, toMilliseconds(request.timeoutSeconds));
        set(CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a name lookup
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // Curl copies the URL but not this body, so `request` must outlive the transfer. The body
        // of a Get is ignored.
        if (request.method == HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        }
        for (const std::string& header : request.headers)
            m_headers = curl().curl_slist_append(m_headers, header.c_str());
        set(CURLOPT_HTTPHEADER, m_headers);
        curl().curl_multi_add_handle(m_session, m_handle);
    }

    // The handle leaves the session before it is destroyed, and the header list goes last because
    // the handle refers to it. The session stays open, so the next request can reuse its
    // connections.
    ~Transfer() {
        curl().curl_multi_remove_handle(m_session, m_handle);
        curl().curl_easy_cleanup(m_handle);
        curl().curl_slist_free_all(m_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The loop ends on cancellation, on a session error or when nothing is running any more. Only
    // a finished transfer leaves a message, so the first two come out as "not completed".
    HttpResponse run(const std::atomic<bool>& cancelled) {
        int running = 0;
        while (!cancelled && curl().curl_multi_perform(m_session, &running) == CURLM_OK && running > 0) {
            curl().curl_multi_poll(m_session, nullptr, 0, kPollMs, nullptr);
        }
        int remaining = 0;
        const CURLMsg* outcome = curl().curl_multi_info_read(m_session, &remaining);
        if (!outcome) return failure("the request was not completed");
        if (outcome->data.result == CURLE_WRITE_ERROR) return failure("the reply is too large");
        if (outcome->data.result != CURLE_OK) return failure(curl().curl_easy_strerror(outcome->data.result));
        return reply();
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl().curl_easy_setopt(m_handle, option, value);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and
        // 8 bytes held, a piece of 3 is refused; returning 0 makes curl stop with
        // CURLE_WRITE_ERROR, which run() reports as too large.
        if (size > self.m_limit - self.m_body.size()) return 0;
        self.m_body.append(data, size);
        return size;
    }

    HttpResponse reply() {
        long status = 0;
        curl().curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response;
        response.status = static_cast<int>(status);
        response.body = std::move(m_body);
        // The body is kept for a failed status too, so a caller can read a 404's page beside "HTTP
        // status 404".
        if (!response.succeeded()) response.error = "HTTP status " + std::to_string(status);
        return response;
    }

    CURLM* m_session;
    CURL* m_handle = curl().curl_easy_init();
    curl_slist* m_headers = nullptr;
    std::size_t m_limit;
    std::string m_body;
};

}  // namespace

// Callbacks hold handles, whose counts belong to the GL thread, so they stay here and only their numbers travel.
struct HttpClient::State {
    void post(std::uint64_t id, const HttpRequest& request, HttpResponse response) {
        response.url = request.url;
        Director::instance().post([this, id, response = std::move(response)] {
            // Taking the entry out before the call means that it runs at most once and that the
            // callback may itself send or cancel. The entry is missing after cancelAll().
            const auto waiting = callbacks.extract(id);
            if (waiting && waiting.mapped()) waiting.mapped()(response);
        });
    }

    // On the network's thread.
    HttpResponse transfer(const HttpRequest& request) {
        if (!session.handle && curl().usable) session.handle = curl().curl_multi_init();
        if (!session.handle) return failure("the network's library is missing");
        return Transfer(session.handle, request).run(cancelled);
    }

    // Made for the first request, and closed once the worker has stopped.
    struct Session {
        ~Session() {
            if (handle) curl().curl_multi_cleanup(handle);
        }
        // Atomic because the worker sets it while cancelAll() may read it on another thread.
        std::atomic<CURLM*> handle{nullptr};
    };

    std::map<std::uint64_t, Callback> callbacks;
    std::uint64_t lastId = 0;
    Transport transport;
    std::atomic<bool> cancelled{false};
    Session session;
    // Declared last, so it is destroyed first, while the members that its jobs use still exist.
    Worker worker;
};

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : m_state(std::make_unique<State>()) {}

HttpClient::~HttpClient() {
    cancelAll();
}

void HttpClient::send(HttpRequest request, Callback callback) {
    State& state = *m_state;
    const std::uint64_t id = ++state.lastId;
    // Stored before the request is made, so the reply finds it.
    state.callbacks.emplace(id, std::move(callback));
    if (state.transport) return state.post(id, request, state.transport(request));

    state.worker.add([&state, id, request = std::move(request)] {
        if (!state.cancelled) state.post(id, request, state.transfer(request));
    });
}

// The order matters: the flag stops the running transfer and makes queued jobs skip theirs, and it
// is lowered only once the worker is idle, or a queued request would still go out. Testing the
// session first avoids loading the library here.
void HttpClient::cancelAll() {
    m_state->cancelled = true;
    if (CURLM* session = m_state->session.handle) curl().curl_multi_wakeup(session);
    m_state->worker.waitUntilIdle();
    m_state->cancelled = false;
    m_state->callbacks.clear();
}

bool HttpClient::waitUntilIdle(double seconds) {
    return m_state->worker.waitUntilIdle(seconds);
}

// The job occupies the only worker until `go` is ready, so later requests and waitUntilIdle() wait
// behind it. The result becomes ready even if the library could not be loaded.
std::shared_future<void> HttpClient::preload(std::shared_future<void> go) {
    auto loaded = std::make_shared<std::promise<void>>();
    m_state->worker.add([go = std::move(go), loaded] {
        go.wait();
        curl();
        loaded->set_value();
    });
    return loaded->get_future().share();
}

void HttpClient::setTransport(Transport transport) {
    m_state->transport = std::move(transport);
}

}  // namespace engine

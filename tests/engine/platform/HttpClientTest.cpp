/*
 * Runs HttpClient against a small server on a free local port and checks the replies it hands
 * back. Sending only queues a request; deliver() waits for the client to finish and then updates
 * the Director, which is when the callbacks run and fill m_replies. Two of the server's paths hold
 * their request until the test ends, to stand for a server that does not answer. The client is
 * shared by the tests, while the server and its thread belong to each one.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/platform/HttpClient.h"
#include "engine/scene/Director.h"
#include "tests/support/Command.h"
#include "tests/support/Paths.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

class HttpClientThreaded : public testing::Test {
protected:
    HttpClientThreaded() {
        m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
            reply.body = request.get_header_value("X-Name") + request.body;
        });
        m_server.Get("/large", [](const auto&, httplib::Response& reply) { reply.body.assign(1000, 'x'); });
        m_server.Get("/moved", [](const auto&, httplib::Response& reply) { reply.set_redirect("/large"); });
        // The promise can be set once, so a test may ask for this path one time at most. The path
        // /stall blocks in the same way without signalling, for a second such request.
        m_server.Get("/hang", [this](const auto&, auto&) {
            m_hanging.set_value();
            m_testEnded.wait();
        });
        m_server.Get("/stall", [this](const auto&, auto&) { m_testEnded.wait(); });
        // With one request to a connection, no server thread stays behind waiting on a connection
        // that is kept open.
        m_server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known and the address is complete
        // when a test begins.
        m_address = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }

    ~HttpClientThreaded() override {
        // Blocked handlers have to be released first, or joining the server's thread would wait
        // for them without end.
        m_endTest.set_value();
        m_server.stop();
        m_thread.join();
    }

    HttpRequest get(const std::string& path) const { return {HttpRequest::Method::Get, m_address + path}; }

    void send(const HttpRequest& request) {
        m_client.send(request, [this](const HttpResponse& reply) { m_replies.push_back(reply); });
    }

    void deliver() {
        ASSERT_TRUE(m_client.waitUntilIdle());
        engine::Director::instance().update(0);
    }

    HttpResponse fetch(const HttpRequest& request) {
        m_replies.clear();
        send(request);
        deliver();
        // at() throws when no reply came, so a lost reply fails the test instead of reading past
        // the end.
        return m_replies.at(0);
    }

    HttpClient& m_client = HttpClient::instance();
    std::vector<HttpResponse> m_replies;
    std::promise<void> m_hanging, m_endTest;
    std::shared_future<void> m_testEnded = m_endTest.get_future().share();
    httplib::Server m_server;
    std::string m_address;
    std::thread m_thread;
};

TEST_F(HttpClientThreaded, RepliesComeInOrderAndOnlyInsideAFrame) {
    const std::string bodies[] = {std::string("a\0b", 3), std::string(300'000, 'z'), ""};
    for (const std::string& body : bodies) {
        send({HttpRequest::Method::Post, m_address + "/echo", {"X-Name: Ann", "Content-Type: text/plain"}, body});
    }
    ASSERT_TRUE(m_client.waitUntilIdle());
    // The transfers are finished here, but no frame has run, so no callback may have been called.
    EXPECT_TRUE(m_replies.empty());

    deliver();
    ASSERT_EQ(m_replies.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(m_replies[i].succeeded()) << m_replies[i].error;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing 300,000 characters.
        EXPECT_TRUE(m_replies[i].body == "Ann" + bodies[i]);
        EXPECT_EQ(m_replies[i].url, m_address + "/echo");
    }
}

TEST_F(HttpClientThreaded, EveryFailureIsAReplyThatSaysWhy) {
    HttpRequest tooLarge = get("/large"), tooSlow = get("/hang"), farTooSlow = get("/stall");
    // The reply has 1000 bytes, so it exceeds the limit by one.
    tooLarge.maxReplyBytes = 999;
    tooSlow.timeoutSeconds = 0.05;
    // A tenth of a millisecond must still act as a limit; if it were rounded down to none, the
    // request would hang on /stall.
    farTooSlow.timeoutSeconds = 0.0001;
    const std::pair<HttpRequest, int> cases[] = {
        {get("/missing"), 404},
        {get("/moved"), 302},
        {tooLarge, 0},
        {tooSlow, 0},
        {farTooSlow, 0},
        {{HttpRequest::Method::Get, "file:///proc/self/status"}, 0},
        {{HttpRequest::Method::Get, ""}, 0},
    };
    // A status of 0 means that no usable reply came. A redirect is not followed but counts as a
    // failure with its own status, and the body stays empty even where the server sent one.
    for (const auto& [request, status] : cases) {
        const HttpResponse reply = fetch(request);
        EXPECT_EQ(reply.status, status) << request.url;
        EXPECT_NE(reply.error, "") << request.url;
        EXPECT_EQ(reply.body, "") << request.url;
    }
}

TEST_F(HttpClientThreaded, CancellingDoesNotWaitForTheServerAndLeavesTheClientUsable) {
    HttpRequest endless = get("/hang");
    endless.timeoutSeconds = 100'000;
    send(endless);
    send(get("/large"));
    // Waiting for the handler makes sure that the request has reached the server, so a transfer
    // under way is cancelled and not merely a queued one.
    m_hanging.get_future().wait();
    EXPECT_FALSE(m_client.waitUntilIdle(0));

    m_client.cancelAll();
    deliver();
    // Neither the request under way nor the one sent after it may call back.
    EXPECT_TRUE(m_replies.empty());
    EXPECT_EQ(fetch(get("/large")).body.size(), 1000u);
}

TEST_F(HttpClientThreaded, RequestsWaitForThePreloadToBeAllowed) {
    std::promise<void> allowed;
    m_client.preload(allowed.get_future().share());
    send(get("/large"));
    // The request is held until the future is ready, so this short wait runs out.
    EXPECT_FALSE(m_client.waitUntilIdle(0.05));
    allowed.set_value();
    deliver();
    ASSERT_EQ(m_replies.size(), 1u);
    EXPECT_EQ(m_replies[0].body.size(), 1000u);
}

// An address of this machine, so that the name in the certificate matches and only the signature is wrong.
TEST_F(HttpClientThreaded, AServerWithAnUntrustedCertificateIsRefused) {
    const test::TempDir folder;
    const std::string key = folder.path() / "key.pem", certificate = folder.path() / "certificate.pem";
    ASSERT_EQ(test::runCommand("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                               "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                               key + " -out " + certificate)
                  .exitCode,
              0);
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    // The handler sets this on a server thread while the test reads it on its own.
    std::atomic<bool> asked{false};
    server.Get("/secret", [&](const auto&, httplib::Response& reply) {
        asked = true;
        reply.body = "secret";
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });

    const HttpResponse reply =
        fetch({HttpRequest::Method::Get, "https://127.0.0.1:" + std::to_string(port) + "/secret"});
    // The server is stopped and its thread joined before the checks, as destroying a thread that
    // is still joinable would end the process.
    server.stop();
    thread.join();
    EXPECT_EQ(reply.status, 0);
    EXPECT_THAT(reply.error, testing::HasSubstr("certificate"));
    EXPECT_EQ(reply.body, "");
    // The refusal has to come during the handshake, before the request itself is sent.
    EXPECT_FALSE(asked);
}

}  // namespace

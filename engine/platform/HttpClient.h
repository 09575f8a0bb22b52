// Asynchronous HTTP: requests run on a thread of their own, and replies arrive on the GL thread.
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;                   // http or https; certificates are checked and redirects are not followed
    std::vector<std::string> headers;  // each "Name: value"
    std::string body;
    double timeoutSeconds = 30;  // for the whole exchange; at least a millisecond
    std::size_t maxReplyBytes = 8 << 20;
};

struct HttpResponse {
    std::string url;  // the request's
    int status = 0;   // 0 when no whole reply came
    std::string body;
    std::string error;  // empty exactly when the request succeeded

    bool received() const { return status != 0; }
    bool succeeded() const { return status >= 200 && status < 300; }
};

// For the GL thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Transport = std::function<HttpResponse(const HttpRequest&)>;

    static HttpClient& instance();

    // `callback`, which may be empty, runs once through Director::post, never before this returns. Requests are made
    // one after the other, so a server sees them in the order in which they were sent.
    void send(HttpRequest request, Callback callback);

    // Drops the requests that have no reply yet, without their callbacks, and returns promptly.
    void cancelAll();

    // Returns when the reply of every request has been posted to the director; false if `seconds` pass first.
    bool waitUntilIdle(double seconds = 60);

    // Has the network's thread load the network's library once `go` is ready, which the first request would otherwise
    // do. The future is ready once it is loaded.
    std::shared_future<void> preload(std::shared_future<void> go);

    // Puts `transport` in the place of the network, or with an empty one the network back. It is called inside
    // send(), and its answer is posted like any reply.
    void setTransport(Transport transport);

private:
    HttpClient();
    ~HttpClient();

    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine

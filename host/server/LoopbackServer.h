// Serves HTTP POSTs to this machine only, on a free port and on threads of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace host {

class LoopbackServer {
public:
    // Gives the reply's body. `path` has no slash in front.
    using Handler = std::function<std::string(const std::string& path, const std::string& body)>;

    // Is listening when it returns; throws std::runtime_error when it cannot.
    explicit LoopbackServer(Handler handler);
    // Waits for the handlers that are running.
    ~LoopbackServer();

    // "http://127.0.0.1:PORT".
    const std::string& url() const { return m_url; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_url;
    std::thread m_thread;
};

}  // namespace host

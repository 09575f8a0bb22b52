#include "host/server/LoopbackServer.h"

#include <stdexcept>

#include <httplib.h>

namespace host {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kWorkers = 2;
constexpr size_t kMaxRequestBytes = 8 << 20;

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : m_server(std::make_unique<httplib::Server>()) {
    m_server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    m_server->set_socket_options([](socket_t) {});  // The default options would let another process share the port.
    m_server->set_keep_alive_max_count(1);          // An idle connection would hold up the stop for seconds.
    m_server->set_tcp_nodelay(true);
    m_server->set_payload_max_length(kMaxRequestBytes);
    m_server->Post("/(.*)", [handler = std::move(handler)](const httplib::Request& request, httplib::Response& reply) {
        reply.set_content(handler(request.matches[1], request.body), "application/json; charset=utf-8");
    });

    const int port = m_server->bind_to_any_port(kLoopback);
    if (port < 0) throw std::runtime_error("the local game server cannot listen on the loopback interface");
    m_url = std::string("http://") + kLoopback + ":" + std::to_string(port);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();  // Until then stop() would be ignored.
}

LoopbackServer::~LoopbackServer() {
    m_server->stop();
    m_thread.join();
}

}  // namespace host

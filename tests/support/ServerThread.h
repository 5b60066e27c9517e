#pragma once
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace qvtest {

// Serves a cpp-httplib server on 127.0.0.1 and an ephemeral port in a thread of its own, from
// construction to destruction. The constructor returns once the server has answered a request,
// so stopping it can never come before its accept loop has started (which would leave the loop
// running and the join waiting forever).
class ServerThread {
public:
    explicit ServerThread(httplib::Server& server) : m_server(server) {
        m_port = server.bind_to_any_port("127.0.0.1");
        if (m_port <= 0) throw std::runtime_error("loopback server could not bind");
        m_thread = std::thread([&server] { server.listen_after_bind(); });
        // The socket already listens, so the probe waits in its queue until the loop accepts it;
        // any answer, even "not found", shows the loop runs.
        httplib::Client probe("127.0.0.1", m_port);
        probe.set_connection_timeout(10);
        probe.set_read_timeout(10);
        if (!probe.Get("/")) {
            m_thread.detach();
            throw std::runtime_error("loopback server did not answer");
        }
    }
    // Call after waking any handler that waits, so stopping finds no request held open.
    ~ServerThread() {
        m_server.stop();
        m_thread.join();
    }
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    int Port() const { return m_port; }

private:
    httplib::Server& m_server;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace qvtest

/*
 * Runs a real HTTP server inside the test process, so client tests go through genuine sockets
 * without leaving the machine. The constructor registers the routes first and then starts the
 * serving thread, whose port becomes the base of every Url(). The /slow handler shares a mutex, a
 * condition variable and a closing flag with the destructor, which raises the flag and wakes the
 * handler before it ends the serving thread.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include <httplib.h>

#include "support/ServerThread.h"

namespace {

// port and closing come in by reference because handlers read them long after this returns; port
// is still 0 while the routes are being registered. The lambdas keep those references, so the
// objects behind them must outlive request handling.
void AddRoutes(httplib::Server& s, const int& port, std::mutex& m, std::condition_variable& cv, const bool& closing) {
    s.Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello world", "text/plain"); });
    s.Get("/gone", [](const httplib::Request&, httplib::Response& r) {
        r.status = 404;
        r.set_content("not here", "text/plain");
    });
    s.Get("/slow", [&](const httplib::Request&, httplib::Response& r) {
        std::unique_lock lock(m);
        // The predicate lets closing end the wait early and filters out spurious wakeups. A plain
        // sleep would make shutdown sit out the full five seconds.
        cv.wait_for(lock, std::chrono::seconds(5), [&] { return closing; });
        r.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(std::string(LoopbackServer::kBigSize, 'x'), "text/plain");
    });
    s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& r) {
        // The provider is called again with a growing offset: 65536 / 4096 gives 16 chunks, and
        // the call at offset 65536 finishes the body.
        r.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            if (offset >= LoopbackServer::kBigSize) {
                sink.done();
                return true;
            }
            const std::string chunk(4096, 'y');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    s.Get("/bom", [](const httplib::Request&, httplib::Response& r) { r.set_content("\xEF\xBB\xBFtext", "text/plain"); });
    s.Get("/binary", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(LoopbackServer::BinaryBody(), "application/octet-stream");
    });
    s.Get("/to-hello", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/hello"); });
    s.Get("/to-ftp", [&port](const httplib::Request&, httplib::Response& r) {
        r.set_redirect("ftp://127.0.0.1:" + std::to_string(port) + "/hello");
    });
    s.Get("/echo", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(q.get_param_value("q"), "text/plain");
    });
}

} // namespace

// Members are destroyed in reverse order, so serving would go first in any case, while the server,
// mutex and flag that handlers use still exist.
struct LoopbackServer::Impl {
    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::condition_variable cv;
    bool closing = false;
    std::optional<qvtest::ServerThread> serving;
};

LoopbackServer::LoopbackServer() : m_impl(std::make_unique<Impl>()) {
    Impl& i = *m_impl;
    AddRoutes(i.server, i.port, i.mutex, i.cv, i.closing);
    i.serving.emplace(i.server);
    i.port = i.serving->Port();
}

LoopbackServer::~LoopbackServer() {
    Impl& i = *m_impl;
    {
        // Changing the flag under the mutex closes the gap between a handler's check of it and its
        // going to sleep, where a notification would be lost.
        std::lock_guard lock(i.mutex);
        i.closing = true;
    }
    i.cv.notify_all();
    i.serving.reset();
}

int LoopbackServer::Port() const { return m_impl->port; }

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

std::string LoopbackServer::ClosedPortUrl() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free port, which getsockname then reads back. listen() is
    // never called.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/hello";
}

std::string LoopbackServer::BinaryBody() {
    // The three mark bytes plus 256 values make 259 bytes. Index 3 is a NUL, so handling the body
    // as a C string would cut it to three bytes.
    std::string body = "\xEF\xBB\xBF";
    for (int b = 0; b < 256; ++b) body += static_cast<char>(b);
    return body;
}

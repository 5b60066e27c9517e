#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include <httplib.h>

#include "support/ServerThread.h"

namespace qvtest {

// The game server as the game's configuration fetch sees it, on 127.0.0.1 and an ephemeral
// port, serving in its own thread. "/game_config/get_config.php?package=163" gets the
// configured reply; any other package gets 404. How it answers can be changed at any time:
//   Answer          200 with the reply text (SetReply)
//   Malformed       200 with a text that is no configuration reply
//   Fail500         500 "server busy"
//   DropConnection  headers promising a body, then the connection is closed
// SetDelay makes every answer wait (cut short when the server shuts down).
class GameServerStandIn {
public:
    enum class Mode { Answer, Malformed, Fail500, DropConnection };

    static constexpr const char* kPath = "/game_config/get_config.php";
    static constexpr const char* kPackage = "163";

    // A reply in the server's form: time "yyyy-m-d h:m:s", then the unused field, the rate-us
    // field and the piggy-bank field as given.
    static std::string Reply(const std::string& time, const std::string& rateUs = "rate",
                             const std::string& piggyBank = "piggy#a#b") {
        return time + "*unused*" + rateUs + "*" + piggyBank;
    }

    GameServerStandIn() {
        m_server.Get(kPath, [this](const httplib::Request& q, httplib::Response& r) { Answer(q, r); });
        m_serving.emplace(m_server);
    }

    ~GameServerStandIn() {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_wake.notify_all();
        m_serving.reset();
    }

    GameServerStandIn(const GameServerStandIn&) = delete;
    GameServerStandIn& operator=(const GameServerStandIn&) = delete;

    // The server setting the game is given: "http://127.0.0.1:<port>".
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_serving->Port()); }

    void SetReply(std::string body) {
        std::lock_guard lock(m_mutex);
        m_reply = std::move(body);
        m_mode = Mode::Answer;
    }
    void SetMode(Mode mode) {
        std::lock_guard lock(m_mutex);
        m_mode = mode;
    }
    void SetDelay(std::chrono::milliseconds delay) {
        std::lock_guard lock(m_mutex);
        m_delay = delay;
    }

    // Requests for the configuration path, whatever their package.
    int RequestCount() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    std::string LastPackage() const {
        std::lock_guard lock(m_mutex);
        return m_lastPackage;
    }

private:
    void Answer(const httplib::Request& q, httplib::Response& r) {
        std::unique_lock lock(m_mutex);
        ++m_requests;
        m_lastPackage = q.get_param_value("package");
        m_wake.wait_for(lock, m_delay, [this] { return m_closing; });
        if (m_lastPackage != kPackage) {
            r.status = 404;
            r.set_content("unknown package", "text/plain");
            return;
        }
        switch (m_mode) {
        case Mode::Answer: r.set_content(m_reply, "text/plain"); break;
        case Mode::Malformed: r.set_content("<html>maintenance</html>", "text/html"); break;
        case Mode::Fail500:
            r.status = 500;
            r.set_content("server busy", "text/plain");
            break;
        case Mode::DropConnection:
            // Returning false from the provider makes the server hang up mid-body.
            r.set_content_provider(1024, "text/plain",
                                   [](size_t, size_t, httplib::DataSink&) { return false; });
            break;
        }
    }

    httplib::Server m_server;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_closing = false;
    Mode m_mode = Mode::Answer;
    std::string m_reply = Reply("2024-01-01 00:00:00");
    std::chrono::milliseconds m_delay{0};
    int m_requests = 0;
    std::string m_lastPackage;
    std::optional<ServerThread> m_serving; // last: serves only while everything above exists
};

} // namespace qvtest

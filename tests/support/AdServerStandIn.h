#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <httplib.h>

#include "support/AdImages.h"
#include "support/ServerThread.h"

namespace qvtest {

// The advert server on 127.0.0.1 and an ephemeral port, serving in its own thread. The four
// list paths answer what SetReply gave them (404 until then); "/img/<name>" serves a picture
// made from the name: ".jpg" names as JPEG, others as PNG; names containing "truncated" get
// half a PNG and names containing "garbage" bytes that are no picture. A list path can be
// made hostile at any time:
//   Answer     200 with the reply text
//   Fail500    500 whose body reads like a good list
//   Huge       200 with 10 MB of list text
//   Binary     200 with bytes that are no text
// The port never contains the numbers the advert loads pass over in image URLs, so the
// server's own image URLs are never skipped for it.
class AdServerStandIn {
public:
    enum class Mode { Answer, Fail500, Huge, Binary };

    static constexpr const char* kMoreGames = "/ad/new_more/new_more.php";
    static constexpr const char* kSide = "/left_ad/left_ad.php";
    static constexpr const char* kBig = "/newgame/bigad.php";
    static constexpr const char* kIcon = "/ad/get_games_from_cocos2d.php";
    static constexpr std::size_t kHugeBytes = 10u * 1024u * 1024u;

    AdServerStandIn() {
        // A stopped server cannot listen again: each try builds a new one.
        for (int tries = 0; tries < 50; ++tries) {
            m_serving.reset();
            m_server = std::make_unique<httplib::Server>();
            Route(*m_server);
            m_serving.emplace(*m_server);
            if (!HasSkippedNumber(std::to_string(m_serving->Port()))) return;
        }
        throw std::runtime_error("no loopback port free of advert numbers");
    }
    ~AdServerStandIn() { m_serving.reset(); }
    AdServerStandIn(const AdServerStandIn&) = delete;
    AdServerStandIn& operator=(const AdServerStandIn&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_serving->Port()); }
    std::string Image(std::string_view name) const { return Url() + "/img/" + std::string(name); }

    void SetReply(const std::string& path, std::string body) {
        std::lock_guard lock(m_mutex);
        m_replies[path] = std::move(body);
        m_modes[path] = Mode::Answer;
    }
    void SetMode(const std::string& path, Mode mode) {
        std::lock_guard lock(m_mutex);
        m_modes[path] = mode;
    }
    // Requests so far for a list path or an image path ("/img/a.png").
    int Requests(const std::string& path) const {
        std::lock_guard lock(m_mutex);
        const auto it = m_requests.find(path);
        return it == m_requests.end() ? 0 : it->second;
    }
    int ImageRequests() const {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const auto& [path, count] : m_requests) n += path.rfind("/img/", 0) == 0 ? count : 0;
        return n;
    }

private:
    void Route(httplib::Server& server) {
        for (const char* path : {kMoreGames, kSide, kBig, kIcon})
            server.Get(path, [this, path](const httplib::Request&, httplib::Response& r) { AnswerList(path, r); });
        server.Get(R"(/img/(.+))", [this](const httplib::Request& q, httplib::Response& r) { AnswerImage(q, r); });
    }

    static bool HasSkippedNumber(const std::string& text) {
        for (const char* mark : {"155", "147", "102", "150"})
            if (text.find(mark) != std::string::npos) return true;
        return false;
    }

    void AnswerList(const std::string& path, httplib::Response& r) {
        std::lock_guard lock(m_mutex);
        ++m_requests[path];
        const auto reply = m_replies.find(path);
        if (reply == m_replies.end()) {
            r.status = 404;
            r.set_content("no such list", "text/plain");
            return;
        }
        switch (m_modes[path]) {
        case Mode::Answer: r.set_content(reply->second, "text/plain"); break;
        case Mode::Fail500:
            r.status = 500;
            r.set_content(reply->second, "text/plain");
            break;
        case Mode::Huge: r.set_content(Repeated(reply->second + "*", kHugeBytes), "text/plain"); break;
        case Mode::Binary: r.set_content(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "text/plain"); break;
        }
    }

    void AnswerImage(const httplib::Request& q, httplib::Response& r) {
        const std::string name = q.matches[1];
        {
            std::lock_guard lock(m_mutex);
            ++m_requests["/img/" + name];
        }
        const bool jpeg = name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
        if (name.find("truncated") != std::string::npos)
            r.set_content(AdImages::TruncatedPng(name), "image/png");
        else if (name.find("garbage") != std::string::npos)
            r.set_content("this is no picture at all", "image/png");
        else
            r.set_content(jpeg ? AdImages::Jpeg(name) : AdImages::Png(name), jpeg ? "image/jpeg" : "image/png");
    }

    static std::string Repeated(const std::string& unit, std::size_t size) {
        std::string text;
        text.reserve(size + unit.size());
        while (text.size() < size) text += unit;
        return text;
    }

    std::unique_ptr<httplib::Server> m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_replies;
    std::map<std::string, Mode> m_modes;
    std::map<std::string, int> m_requests;
    std::optional<ServerThread> m_serving; // last: serves only while everything above exists
};

} // namespace qvtest

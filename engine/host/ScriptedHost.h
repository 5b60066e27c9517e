#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/host/IHost.h"

namespace engine {

// A host for tests: records every call and answers codes with scripted
// messages (object, method, argument), delivered like real host messages.
class ScriptedHost : public IHost {
public:
    struct Reply {
        std::string object = "SystemNotify";
        std::string method;
        std::string arg;
    };

    void SaveParam(int code) override;
    void SendStatistics(const std::string& event) override;

    // Answer `code` with these messages every time it is sent.
    void OnCode(int code, std::vector<Reply> replies) { m_script[code] = std::move(replies); }
    void Send(const Reply& r) const;

    std::vector<int> codes;
    std::vector<std::string> statistics;

private:
    std::map<int, std::vector<Reply>> m_script;
};

} // namespace engine

#pragma once
#include <string>

namespace engine {

// The phone app around the game: it receives integer codes and statistics
// events, and answers later with named messages (see HostMessages).
class IHost {
public:
    virtual ~IHost() = default;
    virtual void SaveParam(int code) = 0;
    virtual void SendStatistics(const std::string& event) = 0;
};

} // namespace engine

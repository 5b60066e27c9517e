#pragma once
#include <memory>
#include <string>

#include "engine/host/IHost.h"

namespace qorvane {

// The host class's static entry points, as the phone app exposes them.
class Game {
public:
    static void saveParam(int code);
    static void sendStatistics(const std::string& event);

    // The host that receives the calls (desktop sandbox, scripted test host).
    static void SetHost(std::shared_ptr<engine::IHost> host);
    static engine::IHost* Host();
};

} // namespace qorvane

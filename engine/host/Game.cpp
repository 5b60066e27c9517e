/*
 * Forwards the phone app's calls to the host held in one shared slot, and logs a warning with the
 * argument when the slot is empty.
 */
#include "engine/host/Game.h"

#include "engine/core/Log.h"

namespace qorvane {
namespace {
// A function-local static is built on first use, so the slot is ready even for calls made during
// static start-up.
std::shared_ptr<engine::IHost>& Current() {
    static std::shared_ptr<engine::IHost> host;
    return host;
}
} // namespace

void Game::saveParam(int code) {
    if (auto& h = Current()) h->SaveParam(code);
    else engine::Log::Warning("saveParam(" + std::to_string(code) + ") with no host");
}

void Game::sendStatistics(const std::string& event) {
    if (auto& h = Current()) h->SendStatistics(event);
    else engine::Log::Warning("sendStatistics(" + event + ") with no host");
}

void Game::SetHost(std::shared_ptr<engine::IHost> host) { Current() = std::move(host); }
engine::IHost* Game::Host() { return Current().get(); }

} // namespace qorvane

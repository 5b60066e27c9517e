/*
 * Holds the one clock that Get hands out, created as the system clock on first use. Set swaps the
 * shared pointer, so a reference from an earlier Get lasts only while something still owns that
 * clock.
 */
#include "engine/platform/DeviceClock.h"

#include "engine/platform/SystemDeviceClock.h"

namespace engine {
namespace {

std::shared_ptr<IDeviceClock>& Current() {
    static std::shared_ptr<IDeviceClock> clock = std::make_shared<SystemDeviceClock>();
    return clock;
}

} // namespace

IDeviceClock& DeviceClock::Get() { return *Current(); }

void DeviceClock::Set(std::shared_ptr<IDeviceClock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<SystemDeviceClock>();
}

} // namespace engine

#pragma once
#include <memory>

#include "engine/platform/IDeviceClock.h"

namespace engine {

// The clock every caller reads the device time from. The system clock unless
// a test or runner installs another one.
class DeviceClock {
public:
    static IDeviceClock& Get();
    // nullptr puts the system clock back.
    static void Set(std::shared_ptr<IDeviceClock> clock);
    static void Reset() { Set(nullptr); }
};

} // namespace engine

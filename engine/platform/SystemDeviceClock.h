#pragma once
#include "engine/platform/IDeviceClock.h"

namespace engine {

// The real clock and time zone of the machine.
class SystemDeviceClock final : public IDeviceClock {
public:
    Ticks Now() const override;
    std::int64_t UtcOffsetSeconds(Ticks utc) const override;
};

} // namespace engine

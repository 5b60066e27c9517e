#pragma once
#include <memory>

#include "engine/audio/IAudio.h"

namespace engine {

// The audio every caller plays through: a NullAudio until the runner installs
// a device (SdlAudio) or a test installs its own.
class Audio {
public:
    static IAudio& Get();
    // nullptr puts a fresh NullAudio back.
    static void Set(std::shared_ptr<IAudio> audio);
    static void Reset() { Set(nullptr); }
};

} // namespace engine

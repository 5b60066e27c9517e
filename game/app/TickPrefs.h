#pragma once
#include <string_view>

#include "engine/platform/Ticks.h"

// Preferences holding a tick count (a moment, or a length of time) as decimal text, where
// "0" or a missing key means none.
class TickPrefs {
public:
    // The stored count; 0 for a missing key, and 0 with a log line for a text that is no
    // whole number.
    static engine::Ticks Get(std::string_view key);
    static void Set(std::string_view key, engine::Ticks ticks);
};

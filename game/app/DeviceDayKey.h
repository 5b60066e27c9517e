#pragma once
#include <string>
#include <string_view>

// Keys of per-day counters: the prefix, then the device's local year and day of the year as
// plain numbers ("video_watch_times_" on day 35 of 2026 is "video_watch_times_202635").
// A new day reads a fresh key, so its counter starts at 0 without any reset.
class DeviceDayKey {
public:
    static std::string Today(std::string_view prefix);
};

#pragma once
#include <cstdint>
#include <string>

// The kinds of rewarded video. Values without a name (2 to 5 for the barriers past the first,
// 13, 14, 16, 17 for the other cash types) are reached as the named value plus an offset.
enum class VideoResquet : std::int32_t {
    add_video_double_time = 0,
    subtract_unblock_time = 1,
    idle_cash = 9,
    sell_manager_100 = 10,
    watch_get_coins_booster = 11,
    collect_menu_double = 12,
    boost_all = 15,
    cow_video = 18,
    win_double = 20,
    failed_get_points = 21,
    get_one_life = 22,
    double_idle_cash = 23,
    double_output_by_rain = 24,
    add_three_cards = 25,
    retry_add_booster = 26,
    free_gems = 27,
    watch_add_3cards = 28,
    more_gems_chest = 29,
};

// The kind's name as the analytics events carry it, or its number when it has no name.
std::string VideoResquetName(VideoResquet kind);

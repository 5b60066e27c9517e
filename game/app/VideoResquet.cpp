/*
 * Turns a video kind into its text name by searching a fixed table from the top, and gives the
 * number in decimal when no row matches.
 */
#include "game/app/VideoResquet.h"

#include <array>
#include <string_view>
#include <utility>

namespace {
// The size must follow the rows: one too many does not compile, while one too few leaves an empty
// entry of value 0 at the end.
constexpr std::array<std::pair<VideoResquet, std::string_view>, 18> kNames{{
    {VideoResquet::add_video_double_time, "add_video_double_time"},
    {VideoResquet::subtract_unblock_time, "subtract_unblock_time"},
    {VideoResquet::idle_cash, "idle_cash"},
    {VideoResquet::sell_manager_100, "sell_manager_100"},
    {VideoResquet::watch_get_coins_booster, "watch_get_coins_booster"},
    {VideoResquet::collect_menu_double, "collect_menu_double"},
    {VideoResquet::boost_all, "boost_all"},
    {VideoResquet::cow_video, "cow_video"},
    {VideoResquet::win_double, "win_double"},
    {VideoResquet::failed_get_points, "failed_get_points"},
    {VideoResquet::get_one_life, "get_one_life"},
    {VideoResquet::double_idle_cash, "double_idle_cash"},
    {VideoResquet::double_output_by_rain, "double_output_by_rain"},
    {VideoResquet::add_three_cards, "add_three_cards"},
    {VideoResquet::retry_add_booster, "retry_add_booster"},
    {VideoResquet::free_gems, "free_gems"},
    {VideoResquet::watch_add_3cards, "watch_add_3cards"},
    {VideoResquet::more_gems_chest, "more_gems_chest"},
}};
} // namespace

std::string VideoResquetName(VideoResquet kind) {
    for (const auto& [value, name] : kNames)
        if (value == kind) return std::string(name);
    // The enum has a fixed underlying type, so a value between the named ones is legal:
    // collect_menu_double plus 1 comes out as "13".
    return std::to_string(static_cast<std::int32_t>(kind));
}

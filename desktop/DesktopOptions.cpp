/*
 * Turns the command line into a DesktopOptions value in one pass from left to right, and holds the
 * help text. Each argument is compared with the known flags; one that takes a value gets it
 * through a shared helper, which may use up the next word and so move the loop index. Parsing
 * stops at the first bad argument or help request, and both give nullopt: only the text left in
 * the error string tells them apart. A scene name or server is passed on as typed.
 */
#include "desktop/DesktopOptions.h"

#include <charconv>
#include <cstring>
#include <string_view>

// Returns one string literal, joined from the pieces below, so the pointer stays valid for the
// whole run and must not be freed. The text is not derived from Parse: a new flag or scene name
// has to be written here by hand too.
const char* DesktopOptions::Usage() {
    return "usage: qorvane [--headless] [--data-dir DIR] [--server URL] [--frames N] [--screenshot FILE.png]\n"
           "               [--scene NAME]\n"
           "\n"
           "  --headless           no window and no sound device; the game runs at its real pace,\n"
           "                       or as fast as it can when --frames is given (virtual clock)\n"
           "  --data-dir DIR       where preferences and record files are kept\n"
           "                       (default: $XDG_DATA_HOME/qorvane, else ~/.local/share/qorvane)\n"
           "  --server URL         the game server to ask for the time and settings\n"
           "                       (default: $QORVANE_SERVER, else none: the game runs offline)\n"
           "  --frames N           run N frames, then exit\n"
           "  --screenshot FILE    write a PNG of the last frame before exiting (needs a window);\n"
           "                       the exit code is not 0 when it cannot be written\n"
           "  --scene NAME         open another scene instead of the game's start: scene_story,\n"
           "                       scene_loading_solitaire (card-side loader), scene_menu (menu),\n"
           "                       or a check screen:\n"
           "                       check, mall_texts, mall_texts_en, card_texts,\n"
           "                       mall, mall_map, mall_running, mall_upgrade, mall_managers,\n"
           "                       mall_research, mall_boosts, mall_idle_cash, mall_collect,\n"
           "                       mall_prestige, mall_prestige_menu, mall_chests, mall_workers,\n"
           "                       mall_studio, mall_calendar, mall_ad_boost,\n"
           "                       level_1 ... level_260, level_map, play_panel, booster_store,\n"
           "                       booster_unlock, power_ups, inventory, lives, break_heart,\n"
           "                       add_moves, game_end_won, game_end_failed, level_up, avatar,\n"
           "                       quests, race, level_rank,\n"
           "                       garden, garden_feed, farm_tools, jackpot,\n"
           "                       chest_cards, level_chest, treasure_box, up_to_the_sky,\n"
           "                       daily_login, daily_win, reward_box, free_gifts,\n"
           "                       booster_wheel, win_moves_wheel, lucky_wheel, free_gift_video,\n"
           "                       farm_offers, farm_login, farm_rain, idle_seeds,\n"
           "                       shop_coins, shop_store, shop_starter, shop_piggy, shop_mall,\n"
           "                       more_games, big_ad, icon_ad, settings_ad,\n"
           "                       settings, settings_mall, settings_home, language,\n"
           "                       reward, reward_card, toast, finish_home\n"
           "  -h, --help           print this text\n"
           "Flags take their value as the next word or after '=' (--frames=60).\n";
}

// Starts from the defaults in the struct and overwrites a field each time its flag is met, so of
// two --scene flags the last one wins. On success the error string is left as the caller passed
// it.
std::optional<DesktopOptions> DesktopOptions::Parse(int argc, const char* const* argv, std::string& error) {
    DesktopOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Fetches the value of the current flag. The part after the first '=' comes first, so
        // --data-dir=a=b gives "a=b". Otherwise the next word is taken whatever it looks like:
        // --scene --headless gives a scene named "--headless".
        auto value = [&](std::string& out) {
            if (const size_t eq = a.find('='); eq != std::string_view::npos) {
                out = std::string(a.substr(eq + 1));
                return true;
            }
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            // The index moves past the value here, so the loop does not read that word again as an
            // option.
            out = argv[++i];
            return true;
        };
        // Accepts the bare flag or the flag followed by '='. A longer word such as --framesets
        // therefore does not pass for --frames.
        auto is = [&](std::string_view flag) { return a == flag || a.starts_with(std::string(flag) + "="); };
        // Compared whole, since this flag has no value: --headless=1 ends up as an unknown option.
        if (a == "--headless") {
            o.headless = true;
        } else if (is("--data-dir")) {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) {
                error = "--data-dir needs a folder, not an empty name";
                return std::nullopt;
            }
        } else if (is("--server")) {
            // An empty value, as in --server=, is accepted here, unlike for the data folder and
            // the screenshot.
            if (!value(o.server)) return std::nullopt;
        } else if (is("--screenshot")) {
            if (!value(o.screenshot)) return std::nullopt;
            if (o.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
        } else if (is("--scene")) {
            if (!value(o.scene)) return std::nullopt;
        } else if (is("--frames")) {
            std::string n;
            if (!value(n)) return std::nullopt;
            long v = 0;
            const auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
            // The whole word must be a number in range: "60x" stops before the end, an empty word
            // or "+5" does not parse, and a number too big for a long sets the error code.
            // Negative numbers are refused, so -1 keeps its meaning of "until quit"; 0 is allowed.
            if (ec != std::errc() || p != n.data() + n.size() || v < 0) {
                error = "--frames needs a whole number of frames, not '" + n + "'";
                return std::nullopt;
            }
            o.frames = v;
        } else if (a == "--help" || a == "-h") {
            // Help clears the error, while every other nullopt leaves a message in it, so a caller
            // can tell the two apart.
            error = "";
            return std::nullopt;
        } else {
            error = "unknown option '" + std::string(a) + "'";
            return std::nullopt;
        }
    }
    return o;
}

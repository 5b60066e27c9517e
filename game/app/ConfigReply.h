#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "game/app/DateTime.h"

// The game server's configuration reply, read field by field. Fields are separated by "*":
//   0  the server's time, "2024-05-01 13:45:09" (24-hour clock)
//   1  unused
//   2  "#"-separated; a label, then the levels at which the rate-us pop-up shows
//   3  "#"-separated; three labels, then the levels that open the piggy banks
// Later fields are ignored.
class ConfigReply {
public:
    DateTime serverTime;
    // Present only when the field lists at least one level after its labels.
    std::optional<std::vector<int>> rateUsLevels;
    std::optional<std::vector<int>> piggyBankLevels;

    // Nothing when field 0 is not a valid date and time: such a reply is no reply. A level
    // list with an item that is not a whole number of 0 or more is left out, with a log line.
    static std::optional<ConfigReply> Parse(std::string_view data);

private:
    static std::optional<DateTime> ParseServerTime(std::string_view field);
    static std::optional<std::vector<int>> ParseLevels(std::string_view field, size_t labels, std::string_view what);
};

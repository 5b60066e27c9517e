/*
 * Splits the reply at its asterisks and turns fields 0, 2 and 3 into typed values. Parse depends
 * on the server time and gives up without it, while a missing or bad level list only leaves its
 * own member empty. Split, ThreeNumbers and ParseLevels work on views into the caller's text, and
 * only numbers are copied into the result.
 */
#include "game/app/ConfigReply.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "game/app/DecimalText.h"

namespace {

// Yields one part more than there are separators, empty ones included: "a##b" gives "a", "" and
// "b". An empty text gives one empty part, so the result is never empty and Parse can read
// fields[0] unchecked.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Exactly three whole numbers between the separators.
std::optional<std::array<int, 3>> ThreeNumbers(std::string_view text, char separator) {
    const std::vector<std::string_view> parts = Split(text, separator);
    if (parts.size() != 3) return std::nullopt;
    std::array<int, 3> numbers{};
    for (size_t i = 0; i < 3; ++i) {
        const std::optional<int> n = DecimalText::ParseInt(parts[i]);
        if (!n) return std::nullopt;
        numbers[i] = *n;
    }
    return numbers;
}

std::string Excerpt(std::string_view text) {
    constexpr size_t kMax = 80;
    return text.size() <= kMax ? std::string(text) : std::string(text.substr(0, kMax)) + "...";
}

} // namespace

std::optional<ConfigReply> ConfigReply::Parse(std::string_view data) {
    const std::vector<std::string_view> fields = Split(data, '*');
    const std::optional<DateTime> serverTime = ParseServerTime(fields[0]);
    if (!serverTime) {
        engine::Log::Warning("Configuration reply has no valid server time: \"" + Excerpt(data) + "\"");
        return std::nullopt;
    }
    ConfigReply reply;
    reply.serverTime = *serverTime;
    if (fields.size() > 2) reply.rateUsLevels = ParseLevels(fields[2], 1, "rate-us levels");
    if (fields.size() > 3) reply.piggyBankLevels = ParseLevels(fields[3], 3, "piggy-bank levels");
    return reply;
}

std::optional<DateTime> ConfigReply::ParseServerTime(std::string_view field) {
    field = DecimalText::Trim(field);
    // The first space parts date from time: in "2024-05-01 13:45:09" it is at index 10, leaving
    // "13:45:09" for the colon split.
    const size_t space = field.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto date = ThreeNumbers(field.substr(0, space), '-');
    const auto time = ThreeNumbers(field.substr(space + 1), ':');
    if (!date || !time) return std::nullopt;
    return DateTime::FromParts((*date)[0], (*date)[1], (*date)[2], (*time)[0], (*time)[1], (*time)[2]);
}

std::optional<std::vector<int>> ConfigReply::ParseLevels(std::string_view field, size_t labels,
                                                         std::string_view what) {
    const std::vector<std::string_view> items = Split(field, '#');
    // A field with nothing after its labels counts as no list and is not logged. With labels = 1,
    // "x#5#10" gives 5 and 10, while "x" stops here.
    if (items.size() <= labels) return std::nullopt;
    std::vector<int> levels;
    for (size_t i = labels; i < items.size(); ++i) {
        const std::optional<int> level = DecimalText::ParseInt(items[i]);
        if (!level || *level < 0) {
            engine::Log::Warning("Configuration reply: " + std::string(what) + " item \"" + Excerpt(items[i]) +
                                 "\" is no level; the list is ignored");
            return std::nullopt;
        }
        levels.push_back(*level);
    }
    return levels;
}

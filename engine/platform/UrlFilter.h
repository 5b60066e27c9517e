#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decides which links the game may hand to the system's URL handler. Links
// come from server replies, so only web pages and store links pass, made of
// URL characters only (no spaces, quotes, $, ;, !, *, backticks, parentheses,
// control or non-ASCII bytes), never starting with '-'. A "market:" store link is
// turned into the store's web page for its package id.
class UrlFilter {
public:
    // The URL to open, or nullopt when it is refused.
    static std::optional<std::string> Filter(std::string_view url);

    static constexpr std::string_view kStorePagePrefix = "https://play.google.com/store/apps/details?id=";
    static constexpr std::size_t kMaxLength = 2048;

private:
    static bool HasOnlyUrlCharacters(std::string_view url);
    static std::optional<std::string> StorePage(std::string_view marketUrl);
    static bool HasHost(std::string_view afterScheme);
};

} // namespace engine

/*
 * Checks a link step by step and returns the text to open, or nothing at the first failed check.
 * Filter tests length and characters before it looks at the scheme, so the later steps work on
 * plain ASCII with well-formed percent escapes. Web links come back unchanged once a host is
 * present, while market links are rebuilt from their package id alone.
 */
#include "engine/platform/UrlFilter.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsPackageId(std::string_view id) {
    if (id.empty() || id.size() > 255) return false;
    if (!std::isalpha(static_cast<unsigned char>(id.front()))) return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return IsAlnum(c) || c == '.' || c == '_'; });
}

// The value of `key` in a query "a=1&b=2", or nullopt.
std::optional<std::string_view> QueryValue(std::string_view query, std::string_view key) {
    // The first pair with the key wins, so "id=a&id=b" gives "a". A pair without '=' is skipped,
    // and values are not percent-decoded.
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::size_t eq = pair.find('=');
        if (eq != std::string_view::npos && pair.substr(0, eq) == key) return pair.substr(eq + 1);
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

} // namespace

bool UrlFilter::HasOnlyUrlCharacters(std::string_view url) {
    // RFC 3986 characters less the sub-delimiters a shell or a URL handler's
    // own script could read ($ ' ( ) * ; !); '&' stays for query strings.
    static constexpr std::string_view kAllowed = "-._~:/?#[]@&+,=%";
    for (std::size_t i = 0; i < url.size(); ++i) {
        const char c = url[i];
        // isalnum follows the C locale and may accept bytes above 0x7F, so these are held back
        // here and then fail the lookup below.
        if (IsAlnum(c) && static_cast<unsigned char>(c) < 0x80) continue;
        if (kAllowed.find(c) == std::string_view::npos) return false;
        // An escape needs two hex digits after it: in "a%4" the index i + 2 is 3, equal to the
        // size, so it is refused before url[i + 2] is read.
        if (c == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) return false;
    }
    return true;
}

// "///path" fails because the host would end at position 0. A bare "//" needs the empty test,
// since the search then returns npos, which is not 0.
bool UrlFilter::HasHost(std::string_view afterScheme) {
    if (afterScheme.substr(0, 2) != "//") return false;
    const std::string_view rest = afterScheme.substr(2);
    const std::size_t end = rest.find_first_of("/?#");
    return end != 0 && !rest.empty();
}

// The fragment is cut off first so that it cannot become part of the id. Other query parameters
// are dropped.
std::optional<std::string> UrlFilter::StorePage(std::string_view marketUrl) {
    const std::size_t q = marketUrl.find('?');
    if (q == std::string_view::npos) return std::nullopt;
    std::string_view query = marketUrl.substr(q + 1);
    query = query.substr(0, query.find('#'));
    const auto id = QueryValue(query, "id");
    if (!id || !IsPackageId(*id)) return std::nullopt;
    return std::string(kStorePagePrefix) + std::string(*id);
}

std::optional<std::string> UrlFilter::Filter(std::string_view url) {
    if (url.empty() || url.size() > kMaxLength || !HasOnlyUrlCharacters(url)) return std::nullopt;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string scheme = Lower(url.substr(0, colon));
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (!HasHost(rest)) return std::nullopt;
        return std::string(url);
    }
    if (scheme == "market") return StorePage(url);
    return std::nullopt;
}

} // namespace engine

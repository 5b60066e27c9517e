/*
 * Splits urls and builds percent-encoded query strings, working on plain text and keeping no
 * state. Scheme decides whether a url has a usable scheme, and IsWeb and Path rely on its answer
 * before they look at what follows "://". QueryString sends its keys and values through Encode, so
 * a '&' or '=' inside them cannot be taken for a separator.
 */
#include "engine/net/HttpUrl.h"

namespace engine {
namespace {

constexpr std::string_view kSchemeEnd = "://";

// ASCII only: the process locale must not change what gets escaped.
bool IsAsciiAlnum(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsUnreserved(unsigned char c) {
    return IsAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string_view AfterScheme(std::string_view url) {
    const auto at = url.find(kSchemeEnd);
    return at == std::string_view::npos ? std::string_view{} : url.substr(at + kSchemeEnd.size());
}

} // namespace

std::string HttpUrl::Scheme(std::string_view url) {
    const auto at = url.find(kSchemeEnd);
    if (at == std::string_view::npos || at == 0) return {};
    std::string scheme;
    for (unsigned char c : url.substr(0, at)) {
        if (!IsAsciiAlnum(c) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return scheme;
}

bool HttpUrl::IsWeb(std::string_view url) {
    const std::string scheme = Scheme(url);
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = AfterScheme(url);
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

std::string HttpUrl::Path(std::string_view url) {
    std::string_view rest = url;
    if (!Scheme(url).empty()) {
        rest = AfterScheme(url);
        const auto slash = rest.find_first_of("/?#");
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    return rest.empty() ? std::string("/") : std::string(rest);
}

std::string HttpUrl::Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned bytes keep both table indexes within 0 to 15: é in UTF-8 becomes "%C3%A9".
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string HttpUrl::QueryString(const HttpQuery& query) {
    std::string out;
    for (const auto& [key, value] : query) {
        out += out.empty() ? '?' : '&';
        out += Encode(key);
        out += '=';
        out += Encode(value);
    }
    return out;
}

} // namespace engine

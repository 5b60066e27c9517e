#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpQuery = std::vector<std::pair<std::string, std::string>>;

// The few URL operations the clients and settings share.
class HttpUrl {
public:
    // True for "http://..." and "https://..." (scheme case-insensitive) with a host.
    static bool IsWeb(std::string_view url);
    // The lower-case scheme ("http"), or empty when the url has none.
    static std::string Scheme(std::string_view url);
    // "/a/b" of "http://h:1/a/b?x=1#f"; "/" when the url has no path.
    static std::string Path(std::string_view url);
    // RFC 3986 percent-encoding: everything but unreserved characters.
    static std::string Encode(std::string_view text);
    // "?k=v&k2=v2" with keys and values encoded; empty for no pairs.
    static std::string QueryString(const HttpQuery& query);
};

} // namespace engine

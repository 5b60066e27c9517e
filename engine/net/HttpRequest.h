#pragma once
#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

// One GET. An empty url means "no server to ask": the request fails as offline.
struct HttpRequest {
    std::string url;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{20'000};
    std::size_t maxBytes = 4u * 1024u * 1024u;
    // Text bodies lose a leading UTF-8 byte-order mark; binary bodies are passed on untouched.
    bool binary = false;
};

} // namespace engine

#pragma once
#include <memory>
#include <string>
#include <string_view>

// A cpp-httplib server on 127.0.0.1 and an ephemeral port, serving in its own thread:
//   /hello        "hello world"
//   /gone         404 "not here"
//   /slow         answers "late" after 5 s, or at once when the server shuts down
//   /big          64 KiB with Content-Length
//   /big-chunked  64 KiB chunked (no length up front)
//   /bom          UTF-8 byte-order mark + "text"
//   /binary       every byte value 0..255, starting with a byte-order mark
//   /to-hello     302 to /hello
//   /to-ftp       302 to an ftp:// url
//   /echo?q=...   the decoded value of q
class LoopbackServer {
public:
    static constexpr std::size_t kBigSize = 64 * 1024;

    LoopbackServer();
    ~LoopbackServer();

    int Port() const;
    std::string Url(std::string_view path) const;
    // A loopback url where nothing listens (bound once, then closed).
    static std::string ClosedPortUrl();
    static std::string BinaryBody();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

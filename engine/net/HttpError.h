#pragma once
#include <string_view>

namespace engine {

// Why a request produced no usable reply.
enum class HttpError {
    None,
    Timeout,       // connect or total time-out elapsed
    TooLarge,      // the reply grew past the request's byte cap
    ConnectFailed, // refused, unreachable, unresolved host
    HttpStatus,    // the server answered with a non-2xx status
    Cancelled,     // IHttpClient::Cancel
    Offline,       // no game server is configured
    BadUrl,        // malformed URL or a scheme other than http/https
    Network,       // any other transfer failure
};

// The short wording the response's errorText starts with.
std::string_view HttpErrorText(HttpError error);

} // namespace engine

/*
 * Maps each error to fixed wording with static storage, so the returned view stays valid for good.
 */
#include "engine/net/HttpError.h"

namespace engine {

std::string_view HttpErrorText(HttpError error) {
    switch (error) {
    case HttpError::None: return "";
    case HttpError::Timeout: return "timeout";
    case HttpError::TooLarge: return "too large";
    case HttpError::ConnectFailed: return "connect failed";
    case HttpError::HttpStatus: return "HTTP status";
    case HttpError::Cancelled: return "cancelled";
    case HttpError::Offline: return "offline";
    case HttpError::BadUrl: return "bad url";
    case HttpError::Network: return "network error";
    }
    // Reached only by a value outside the enumerators, which reads as a general network failure.
    return "network error";
}

} // namespace engine

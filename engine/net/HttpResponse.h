#pragma once
#include <string>

#include "engine/net/HttpError.h"

namespace engine {

// What a request's callback receives. ok is true only for a complete 2xx reply;
// on an HTTP error status the body the server sent is kept.
struct HttpResponse {
    bool ok = false;
    int status = 0;
    std::string body;
    HttpError error = HttpError::None;
    std::string errorText;

    static HttpResponse Success(int status, std::string body);
    // errorText is the error's standard wording, followed by ": detail" when given.
    static HttpResponse Failure(HttpError error, std::string_view detail = {});
    // A non-2xx answer: errorText reads "HTTP <status>".
    static HttpResponse StatusError(int status, std::string body);
};

} // namespace engine

/*
 * Builds the three kinds of reply, keeping ok, error and errorText consistent. Only Success sets
 * ok, and Failure leaves status at 0 and the body empty.
 */
#include "engine/net/HttpResponse.h"

namespace engine {

HttpResponse HttpResponse::Success(int status, std::string body) {
    HttpResponse r;
    r.ok = true;
    r.status = status;
    r.body = std::move(body);
    return r;
}

HttpResponse HttpResponse::Failure(HttpError error, std::string_view detail) {
    HttpResponse r;
    r.error = error;
    r.errorText = HttpErrorText(error);
    // A timeout with detail "x" reads "timeout: x"; without detail no colon is added.
    if (!detail.empty()) {
        r.errorText += ": ";
        r.errorText += detail;
    }
    return r;
}

HttpResponse HttpResponse::StatusError(int status, std::string body) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    r.error = HttpError::HttpStatus;
    r.errorText = "HTTP " + std::to_string(status);
    return r;
}

} // namespace engine

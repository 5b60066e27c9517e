#pragma once
#include <memory>

#include "engine/net/HttpPendingCalls.h"
#include "engine/net/IHttpClient.h"

namespace engine {

class CurlWorker;

// The real client: libcurl on one worker thread. Only http and https, also across
// redirects; connect and total time-outs and the reply size cap come from each request.
// Destroying it aborts what is in flight, joins the worker and drops the callbacks still
// owed, so none of them runs after the client is gone.
class CurlHttpClient : public IHttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    HttpRequestId Get(Owner owner, HttpRequest request, HttpCallback callback) override;
    bool Cancel(HttpRequestId id) override;

private:
    HttpPendingCalls m_calls;             // destroyed after the worker, which posts into it
    std::unique_ptr<CurlWorker> m_worker;
};

} // namespace engine

#pragma once
// The desktop's HttpClient: libcurl's multi interface on a worker thread of its own.

#include "platform/io/HttpCallbacks.h"

#include <memory>

namespace korvel {

/// Sends requests from a worker thread, so neither the exchange nor the name look-up (libcurl's threaded resolver)
/// blocks a frame. Certificates are checked against the system's bundle; redirects are followed a bounded number of
/// times. Each request counts as external work on the dispatcher from send() until its reply is posted, or until it
/// is dropped. Destruction does not wait for slow peers: transfers in flight are cut off and a pending look-up is left
/// to finish on its own thread, so it takes about as long as one turn of the worker's loop.
/// The dispatcher must outlive the client.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(Dispatcher& dispatcher);
    ~CurlHttpClient() override;

    HttpRequestId send(HttpRequest request, Owner owner, HttpCallback done) override;
    void abort(HttpRequestId id) override;

private:
    class Worker;

    HttpCallbacks m_callbacks;
    /// Declared last, so it stops before the callbacks go.
    std::unique_ptr<Worker> m_worker;
};

} // namespace korvel

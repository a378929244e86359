#pragma once
// An HttpClient that answers in-process from a handler, for tests of the code that sends requests.

#include "platform/io/HttpCallbacks.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvel {

/// Answers each request from a handler at the next drain of the dispatcher, never inside send(). It checks requests
/// as the real client does, and keeps a log of what was sent.
class ScriptedHttpClient final : public HttpClient {
public:
    /// Runs on the main thread when the answer is due. No answer leaves the request in flight until it is aborted.
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// Without a handler every request fails, naming its address.
    explicit ScriptedHttpClient(Dispatcher& dispatcher, Handler handler = {});
    ~ScriptedHttpClient() override;

    void setHandler(Handler handler);

    HttpRequestId send(HttpRequest request, Owner owner, HttpCallback done) override;
    void abort(HttpRequestId id) override;

    /// Every request handed to send(), in order.
    [[nodiscard]] const std::vector<HttpRequest>& sent() const { return m_sent; }
    void clearLog() { m_sent.clear(); }

private:
    HttpCallbacks m_callbacks;
    /// Shared with the queued answers, which may run after the client is gone and then do nothing.
    std::shared_ptr<Handler> m_handler;
    std::vector<HttpRequest> m_sent;
};

} // namespace korvel

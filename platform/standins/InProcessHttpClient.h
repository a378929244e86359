#pragma once
// Routes requests by address: those to a registered base address are answered in-process by a stand-in server's
// handler, at the next drain, never inside send(); the rest go to the real client. So a build without addresses set
// sends nothing to any host.

#include "platform/io/HttpCallbacks.h"
#include "platform/standins/StandinServer.h"

#include <memory>
#include <string>
#include <vector>

namespace korvel {

class InProcessHttpClient final : public HttpClient {
public:
    /// Requests that match no route go to `outside`, which may be null (they then fail).
    InProcessHttpClient(Dispatcher& dispatcher, HttpClient* outside);
    ~InProcessHttpClient() override;

    /// Requests whose address begins with `base` (scheme and host, maybe a path) go to the handler.
    void route(std::string base, ServerHandler handler);

    HttpRequestId send(HttpRequest request, Owner owner, HttpCallback done) override;
    void abort(HttpRequestId id) override;

    /// The request as a handler sees it: path and query split, the body's bytes as sent.
    [[nodiscard]] static ServerRequest toServerRequest(const HttpRequest& request);
    /// The reply as the client reports it: an error status or no reply fails.
    [[nodiscard]] static HttpResponse toResponse(const ServerReply& reply);

private:
    struct Route {
        std::string base;
        std::shared_ptr<ServerHandler> handler;
    };
    HttpCallbacks m_callbacks;
    HttpClient* m_outside;
    std::vector<Route> m_routes;
    /// Marks the outside client's ids, so that the two kinds never collide.
    static constexpr HttpRequestId kOutsideBit = HttpRequestId{1} << 63;
    /// The posted answers hold it weakly and do nothing once the client is gone.
    std::shared_ptr<InProcessHttpClient*> m_self = std::make_shared<InProcessHttpClient*>(this);
};

} // namespace korvel

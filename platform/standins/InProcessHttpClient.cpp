/*
 * Answers requests from registered handlers where the address matches and passes the rest to the
 * outside client, if there is one. Local requests get their id from m_callbacks and their answer
 * through the dispatcher. Outside ids carry an extra high bit, by which abort() tells where a
 * request went.
 */
#include "platform/standins/InProcessHttpClient.h"

#include "platform/core/Text.h"

namespace korvel {

InProcessHttpClient::InProcessHttpClient(Dispatcher& dispatcher, HttpClient* outside)
    : m_callbacks(dispatcher), m_outside(outside) {}

InProcessHttpClient::~InProcessHttpClient() = default;

void InProcessHttpClient::route(std::string base, ServerHandler handler) {
    // Shared, so an answer already posted keeps its handler whatever happens to the route list.
    m_routes.push_back({std::move(base), std::make_shared<ServerHandler>(std::move(handler))});
}

ServerRequest InProcessHttpClient::toServerRequest(const HttpRequest& request) {
    ServerRequest out;
    out.method = request.method == HttpMethod::Post ? "POST" : "GET";
    const auto scheme = request.url.find("://");
    // Skips the scheme's own slashes, so the first one found starts the path; "/a?b=1" then splits
    // into path "/a" and query "b=1".
    const auto pathStart = request.url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    const std::string rest = pathStart == std::string::npos ? "/" : request.url.substr(pathStart);
    const auto question = rest.find('?');
    out.path = rest.substr(0, question);
    if (question != std::string::npos) out.query = rest.substr(question + 1);
    if (const auto* raw = std::get_if<HttpRawBody>(&request.body)) {
        out.body = raw->bytes;
        out.contentType = raw->contentType;
    } else if (const auto* form = std::get_if<HttpFormBody>(&request.body)) {
        out.body = formText(*form);
        out.contentType = "application/x-www-form-urlencoded";
    }
    return out;
}

HttpResponse InProcessHttpClient::toResponse(const ServerReply& reply) {
    // A handler gives status 0 to act as a server that cannot be reached.
    if (reply.status == 0) return HttpResponse::failure("Cannot connect to destination host");
    HttpResponse response{.status = reply.status, .body = reply.body};
    for (const auto& [name, value] : reply.headers) response.headers.push_back({name, value});
    failOnErrorStatus(response);
    return response;
}

HttpRequestId InProcessHttpClient::send(HttpRequest request, Owner owner, HttpCallback done) {
    for (const auto& route : m_routes) {
        // The first match in order of registration wins, so a base that extends another has to be
        // registered before it.
        if (!request.url.starts_with(route.base)) continue;
        const auto id = m_callbacks.add(owner, std::move(done));
        // A malformed request fails without reaching the handler, but still by way of the
        // callbacks and not inside this call.
        if (const auto problem = requestProblem(request)) {
            m_callbacks.post(id, owner, HttpResponse::failure(*problem));
            return id;
        }
        const auto server = toServerRequest(request);
        // The handler runs at the drain, so a test can change the server between send and answer.
        m_callbacks.dispatcher().post(owner, [self = std::weak_ptr(m_self), id, handler = route.handler, server] {
            if (const auto alive = self.lock()) (*alive)->m_callbacks.deliver(id, toResponse((*handler)(server)));
        });
        return id;
    }
    if (!m_outside) {
        const auto id = m_callbacks.add(owner, std::move(done));
        m_callbacks.post(id, owner, HttpResponse::failure("no route to " + request.url));
        return id;
    }
    // Relies on the outside client's ids leaving the top bit clear; abort() strips it again before
    // passing the id on.
    return m_outside->send(std::move(request), owner, std::move(done)) | kOutsideBit;
}

void InProcessHttpClient::abort(HttpRequestId id) {
    if ((id & kOutsideBit) == 0)
        m_callbacks.drop(id);
    else if (m_outside)
        m_outside->abort(id & ~kOutsideBit);
}

} // namespace korvel

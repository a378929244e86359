/*
 * Queues a task for each request that passes the check; the task asks the current handler for an
 * answer, and m_callbacks passes it to the caller by request id. A request that fails the check is
 * answered through m_callbacks too, without reaching the handler.
 */
#include "platform/standins/ScriptedHttpClient.h"

#include <fmt/core.h>

namespace korvel {

ScriptedHttpClient::ScriptedHttpClient(Dispatcher& dispatcher, Handler handler)
    : m_callbacks(dispatcher), m_handler(std::make_shared<Handler>()) {
    setHandler(std::move(handler));
}

// A queued answer that is already running holds its own reference, so the shared handler is
// emptied, not just released.
ScriptedHttpClient::~ScriptedHttpClient() {
    *m_handler = nullptr;
}

void ScriptedHttpClient::setHandler(Handler handler) {
    // An empty function marks a destroyed client, so an empty handler is replaced by one that
    // fails.
    if (!handler) {
        handler = [](const HttpRequest& request) {
            return HttpResponse::failure(fmt::format("no scripted answer for {}", request.url));
        };
    }
    *m_handler = std::move(handler);
}

HttpRequestId ScriptedHttpClient::send(HttpRequest request, Owner owner, HttpCallback done) {
    m_callbacks.dropOrphans();
    m_sent.push_back(request);
    const HttpRequestId id = m_callbacks.add(owner, std::move(done));
    if (auto problem = requestProblem(request)) {
        m_callbacks.post(id, owner, HttpResponse::failure(std::move(*problem)));
        return id;
    }
    m_callbacks.dispatcher().post(owner, [this, handler = std::weak_ptr(m_handler), id, request = std::move(request)] {
        auto alive = handler.lock();
        if (!alive || !*alive) return;
        // A copy, since a handler may destroy the client, whose destructor empties the shared one.
        const Handler answerFor = *alive;
        std::optional<HttpResponse> answer = answerFor(request);
        // The handler may have destroyed the client, and then m_callbacks is gone.
        if (!answer || !*alive) return;
        failOnErrorStatus(*answer);
        m_callbacks.deliver(id, std::move(*answer));
    });
    return id;
}

void ScriptedHttpClient::abort(HttpRequestId id) {
    m_callbacks.drop(id);
}

} // namespace korvel

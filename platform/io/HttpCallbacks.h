#pragma once
// The main thread's side of an HttpClient, shared by its implementations: which callbacks still wait, and the
// hand-over of replies from any thread to the dispatcher.

#include "platform/core/Dispatcher.h"
#include "platform/io/Http.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace korvel {

/// Files each request's owner and callback until its reply is delivered or the request is dropped.
class HttpCallbacks {
public:
    explicit HttpCallbacks(Dispatcher& dispatcher);
    /// Drops every waiting callback; replies already posted find nothing and do nothing.
    ~HttpCallbacks();
    HttpCallbacks(const HttpCallbacks&) = delete;
    HttpCallbacks& operator=(const HttpCallbacks&) = delete;

    Dispatcher& dispatcher() { return m_dispatcher; }

    /// Main thread. Files a callback under a new id.
    HttpRequestId add(Owner owner, HttpCallback done);
    /// Main thread. Forgets the callback; false when it was not filed (already delivered, or never).
    bool drop(HttpRequestId id);
    /// Main thread. Forgets the callbacks whose owners are gone, and returns their ids.
    std::vector<HttpRequestId> dropOrphans();

    /// Any thread. The reply reaches the callback at the next drain, if it is still filed and its owner alive.
    void post(HttpRequestId id, Owner owner, HttpResponse response);
    /// Main thread. Hands the reply to the callback now, if it is still filed and its owner alive.
    void deliver(HttpRequestId id, HttpResponse response);

private:
    struct Waiting {
        Owner owner;
        HttpCallback done;
    };
    using Book = std::unordered_map<HttpRequestId, Waiting>;
    static void deliverTo(Book& book, HttpRequestId id, HttpResponse response);

    Dispatcher& m_dispatcher;
    /// Shared with the posted replies, which may run after this object is gone.
    std::shared_ptr<Book> m_book = std::make_shared<Book>();
    HttpRequestId m_lastId = 0;
};

} // namespace korvel

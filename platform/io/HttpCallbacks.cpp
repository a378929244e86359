/*
 * Files callbacks by request id and runs each at most once. An entry leaves the book when dropped
 * or when deliverTo() takes it, called directly or through the dispatcher. The book has no lock,
 * so post() leaves the lookup to the dispatched call.
 */
#include "platform/io/HttpCallbacks.h"

namespace korvel {

HttpCallbacks::HttpCallbacks(Dispatcher& dispatcher) : m_dispatcher(dispatcher) {}

HttpCallbacks::~HttpCallbacks() {
    m_book->clear();
}

HttpRequestId HttpCallbacks::add(Owner owner, HttpCallback done) {
    const HttpRequestId id = ++m_lastId;
    m_book->emplace(id, Waiting{owner, std::move(done)});
    return id;
}

bool HttpCallbacks::drop(HttpRequestId id) {
    return m_book->erase(id) > 0;
}

std::vector<HttpRequestId> HttpCallbacks::dropOrphans() {
    std::vector<HttpRequestId> orphans;
    for (auto it = m_book->begin(); it != m_book->end();) {
        if (it->second.owner.alive()) {
            ++it;
        } else {
            orphans.push_back(it->first);
            it = m_book->erase(it);
        }
    }
    return orphans;
}

void HttpCallbacks::post(HttpRequestId id, Owner owner, HttpResponse response) {
    m_dispatcher.post(owner, [book = m_book, id, response = std::move(response)]() mutable {
        deliverTo(*book, id, std::move(response));
    });
}

void HttpCallbacks::deliver(HttpRequestId id, HttpResponse response) {
    deliverTo(*m_book, id, std::move(response));
}

void HttpCallbacks::deliverTo(Book& book, HttpRequestId id, HttpResponse response) {
    auto it = book.find(id);
    if (it == book.end()) return;
    // Taken out before the call, so the callback may itself add or drop requests without upsetting
    // the iterator, and a second reply to this id finds nothing.
    Waiting waiting = std::move(it->second);
    book.erase(it);
    if (waiting.owner.alive() && waiting.done) waiting.done(std::move(response));
}

} // namespace korvel

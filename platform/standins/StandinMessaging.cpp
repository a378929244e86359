/*
 * Records what the app asks of messaging and hands test tokens and messages to the stored
 * handlers. The mutex covers the two handlers; deliveries copy one out under it and call the copy
 * after release, so a handler may set a new handler without deadlock.
 */
#include "platform/standins/StandinMessaging.h"

namespace korvel {

void StandinMessaging::setTokenHandler(TokenHandler handler) {
    std::lock_guard lock(m_mutex);
    m_token = std::move(handler);
}

void StandinMessaging::setMessageHandler(MessageHandler handler) {
    std::lock_guard lock(m_mutex);
    m_message = std::move(handler);
}

void StandinMessaging::subscribe(std::string_view topic, std::function<void()> done) {
    // A topic subscribed twice is held once, and `done` runs before this call returns.
    m_topics.emplace(topic);
    if (done) done();
}

void StandinMessaging::unsubscribe(std::string_view topic, std::function<void()> done) {
    m_topics.erase(std::string(topic));
    if (done) done();
}

bool StandinMessaging::permissionGranted(std::string_view permission) const {
    return m_granted.contains(std::string(permission));
}

void StandinMessaging::requestPermission(std::string_view) {
    // Counts the prompt and grants nothing; permissionGranted turns true through grant().
    ++m_requests;
}

void StandinMessaging::deliverToken(const std::string& token) {
    TokenHandler handler;
    {
        std::lock_guard lock(m_mutex);
        handler = m_token;
    }
    if (handler) handler(token);
}

void StandinMessaging::deliverMessage(const PushMessage& message) {
    MessageHandler handler;
    {
        std::lock_guard lock(m_mutex);
        handler = m_message;
    }
    if (handler) handler(message);
}

} // namespace korvel

#pragma once
// Plays the push-messaging service and the permission prompt. Tests hand it tokens and messages, which reach the
// handlers on the calling thread, as the service's own thread would deliver them.

#include "platform/clients/MessagingClient.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace korvel {

class StandinMessaging final : public MessagingClient {
public:
    void setTokenRegistrationOnInit(bool enabled) override { m_registerOnInit = enabled; }
    void setTokenHandler(TokenHandler handler) override;
    void setMessageHandler(MessageHandler handler) override;
    void subscribe(std::string_view topic, std::function<void()> done) override;
    void unsubscribe(std::string_view topic, std::function<void()> done) override;
    [[nodiscard]] bool permissionGranted(std::string_view permission) const override;
    void requestPermission(std::string_view permission) override;

    void deliverToken(const std::string& token);
    void deliverMessage(const PushMessage& message);
    void grant(std::string permission) { m_granted.insert(std::move(permission)); }

    [[nodiscard]] const std::set<std::string>& topics() const { return m_topics; }
    [[nodiscard]] int permissionRequests() const { return m_requests; }
    [[nodiscard]] bool registersOnInit() const { return m_registerOnInit; }

private:
    std::mutex m_mutex;
    TokenHandler m_token;
    MessageHandler m_message;
    std::set<std::string> m_topics;
    std::set<std::string> m_granted;
    int m_requests = 0;
    bool m_registerOnInit = false;
};

} // namespace korvel

#pragma once
// The push-messaging service and the device's notification permission, as the SDK reaches them.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace korvel {

struct PushMessage {
    std::string from;
    std::string rawData;
    std::map<std::string, std::string> data;
};

class MessagingClient {
public:
    using TokenHandler = std::function<void(std::string token)>;
    using MessageHandler = std::function<void(PushMessage message)>;

    virtual ~MessagingClient() = default;

    virtual void setTokenRegistrationOnInit(bool enabled) = 0;
    /// The handlers run on the service's own thread; an empty one unsubscribes.
    virtual void setTokenHandler(TokenHandler handler) = 0;
    virtual void setMessageHandler(MessageHandler handler) = 0;
    /// The completion may run on any thread.
    virtual void subscribe(std::string_view topic, std::function<void()> done) = 0;
    virtual void unsubscribe(std::string_view topic, std::function<void()> done) = 0;

    /// The platform's run-time permission, e.g. "android.permission.POST_NOTIFICATIONS".
    [[nodiscard]] virtual bool permissionGranted(std::string_view permission) const = 0;
    virtual void requestPermission(std::string_view permission) = 0;

    static MessagingClient* current();
    static void install(MessagingClient* client);
};

} // namespace korvel

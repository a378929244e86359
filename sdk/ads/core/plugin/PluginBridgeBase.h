#pragma once
// What every plugin bridge shares: the first one created registers, names its scene object so the plugin can message
// it, and builds its plugin proxy; a later copy stays inert. A bridge that goes away stops its reports, while
// commands still reach the proxy it built.

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "sdk/ads/core/plugin/PluginChannel.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace korvel {

template <class Target>
class PluginBridgeBase : public Component {
public:
    using Channel = PluginChannel<Target>;
    using ProxyFactory = std::function<std::shared_ptr<Target>(Channel&)>;

    /// Whether this object is the registered bridge.
    [[nodiscard]] bool isRegistered() const { return m_registration != nullptr; }

protected:
    PluginBridgeBase(Channel& channel, std::string objectName, ProxyFactory factory)
        : m_channel(channel), m_objectName(std::move(objectName)), m_factory(std::move(factory)) {}

    void onCreate() override {
        if (m_channel.hasLiveBridge()) return;
        auto registration = std::make_shared<typename Channel::Registration>();
        object().setName(m_objectName);
        becomeInstance();
        try {
            registration->target = m_factory(m_channel);
        } catch (const std::exception& error) {
            // Without a plugin the bridge stays registered with no target: shows answer false, loads fail.
            Log::error("korvelsdk: ads {} could not build its plugin: {}", m_objectName, error.what());
        }
        m_registration = registration;
        m_channel.registerBridge(std::move(registration));
    }

    void onDestroy() override {
        if (m_registration) m_registration->live.store(false);
    }

    /// Sets the class's static Instance; called once, on registration.
    virtual void becomeInstance() = 0;

private:
    Channel& m_channel;
    std::string m_objectName;
    ProxyFactory m_factory;
    std::shared_ptr<typename Channel::Registration> m_registration;
};

} // namespace korvel

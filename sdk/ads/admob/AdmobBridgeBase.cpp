/*
 * Registers the first live bridge with the channel through a registration that both hold, so the
 * bridge can mark itself gone without the channel keeping a pointer to the component.
 */
#include "sdk/ads/admob/AdmobBridgeBase.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

#include <exception>

namespace korvel {

AdmobBridgeBase::AdmobBridgeBase(AdmobChannel& channel, std::string objectName, ProxyFactory factory)
    : m_channel(channel), m_objectName(std::move(objectName)), m_factory(std::move(factory)) {}

void AdmobBridgeBase::onCreate() {
    // A copy that leaves here keeps a null m_registration, so its onDestroy changes nothing.
    if (m_channel.hasLiveBridge()) return;
    auto registration = std::make_shared<AdmobChannel::Registration>();
    object().setName(m_objectName);
    becomeInstance();
    try {
        registration->adsAdmobIF = m_factory(m_channel);
    } catch (const std::exception& error) {
        // Without a plugin the bridge stays registered with no target: shows answer false, loads fail.
        Log::error("korvelsdk: ads {} could not build its plugin: {}", m_objectName, error.what());
    }
    // Keep a share before the pointer is moved into the channel; onDestroy needs it to clear live.
    m_registration = registration;
    m_channel.registerBridge(std::move(registration));
}

void AdmobBridgeBase::onDestroy() {
    if (m_registration) m_registration->live.store(false);
}

} // namespace korvel

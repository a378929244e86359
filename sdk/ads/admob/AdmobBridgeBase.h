#pragma once
// What both AdMob bridges share: the first one created registers, names its scene object so the plugin can message
// it, and builds its plugin proxy; a later copy stays inert. A bridge that goes away stops its reports, while
// commands still reach the proxy it built.

#include "platform/scene/Component.h"
#include "sdk/ads/admob/AdmobChannel.h"

#include <functional>
#include <memory>
#include <string>

namespace korvel {

class AdmobBridgeBase : public Component {
public:
    using ProxyFactory = std::function<std::shared_ptr<AdsAdmobMyIF>(AdmobChannel&)>;

    /// Whether this object is the registered bridge.
    [[nodiscard]] bool isRegistered() const { return m_registration != nullptr; }

protected:
    AdmobBridgeBase(AdmobChannel& channel, std::string objectName, ProxyFactory factory);

    void onCreate() override;
    void onDestroy() override;
    /// Sets the class's static Instance; called once, on registration.
    virtual void becomeInstance() = 0;

private:
    AdmobChannel& m_channel;
    std::string m_objectName;
    ProxyFactory m_factory;
    std::shared_ptr<AdmobChannel::Registration> m_registration;
};

} // namespace korvel

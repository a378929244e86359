#pragma once
// The listener side of the makers' legacy native-ad proxies: two load events, raised with the proxy that heard
// them. Nothing creates such a proxy; the classes are kept for builds that still show that ad.

#include "platform/java/JavaProxy.h"

#include <functional>
#include <string>
#include <string_view>

namespace korvel {

template <class Self>
class LegacyNativeProxy : public JavaProxy {
public:
    /// Handlers get the proxy that raised them; they run on the plugin's thread.
    std::function<void(Self&)> HandleOnNativeLoaded;
    std::function<void(Self&)> HandleOnNativeLoadFail;

    JavaValue invoke(std::string_view method, const JavaArgs& args) override {
        // The error text of a failed load is not passed on.
        const auto& handler = method == "onNativeLoaded"     ? HandleOnNativeLoaded
                              : method == "onNativeLoadFail" ? HandleOnNativeLoadFail
                                                             : m_none;
        if (&handler == &m_none) return JavaProxy::invoke(method, args);
        if (handler) handler(static_cast<Self&>(*this));
        return {};
    }

protected:
    explicit LegacyNativeProxy(std::string_view listener) : JavaProxy(std::string(listener)) {}

private:
    const std::function<void(Self&)> m_none;
};

} // namespace korvel

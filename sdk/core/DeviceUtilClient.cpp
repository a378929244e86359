/*
 * Passes calls to a Java utility object and hands the country it reports to registered handlers.
 * The constructor gives Java this proxy as listener; reports then enter through invoke and reach
 * the handlers through ongetCountry.
 */
#include "sdk/core/DeviceUtilClient.h"

#include "platform/core/Log.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaRuntime.h"

namespace korvel {

DeviceUtilClient::DeviceUtilClient() : JavaProxy(IFGetCountryName) {
    Log::info("korvelsdk: DeviceUtilClient 1");
    // Done in the body, when the mutex and handler list already exist, because Java receives this
    // proxy here.
    deviceUtil =
        JavaClass(DeviceUtilName).newObject(JavaRuntime::currentActivity(), static_cast<const JavaProxy&>(*this));
    Log::info("korvelsdk: DeviceUtilClient 2");
}

DeviceUtilClient::~DeviceUtilClient() {
    // Called here because the members are destroyed before the base destructor runs.
    disconnect();
}

std::string DeviceUtilClient::getCountryCode(bool isRequestPermission) {
    return deviceUtil.call<std::string>("getCountryCode", isRequestPermission);
}

std::string DeviceUtilClient::getLanguageCode() {
    return deviceUtil.call<std::string>("getLanguageCode");
}

void DeviceUtilClient::getAdsIdentify() {
    deviceUtil.call("getAdsIdentify");
}

void DeviceUtilClient::onGetCountryCode(CountryHandler handler) {
    const std::lock_guard lock(m_mutex);
    m_handlers.push_back(std::move(handler));
}

JavaValue DeviceUtilClient::invoke(std::string_view method, const JavaArgs& args) {
    if (method != "ongetCountry") return JavaProxy::invoke(method, args);
    args.require(method, {JavaType::String});
    ongetCountry(args.get<std::string>(0));
    return {};
}

void DeviceUtilClient::ongetCountry(const std::string& countryCode) {
    // The handlers run on a copy, outside the lock, so one may register another without a
    // deadlock; the new one is first called on the next report.
    std::vector<CountryHandler> handlers;
    {
        const std::lock_guard lock(m_mutex);
        handlers = m_handlers;
    }
    const GetCountryCodeArgs args{countryCode};
    for (const auto& handler : handlers) handler(*this, args);
}

} // namespace korvel

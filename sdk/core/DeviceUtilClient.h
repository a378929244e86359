#pragma once
// An older listener of the plugin's device utility, which reports the country through a Java interface. Nothing
// constructs it in this build.

#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace korvel {

struct GetCountryCodeArgs {
    std::string CountryCode;
};

class DeviceUtilClient final : public JavaProxy {
public:
    static constexpr const char* DeviceUtilName = "korvel.plugin.util.DeviceUtil";
    static constexpr const char* IFGetCountryName = "korvel.plugin.util.IFGetCountry";
    /// Handlers run on the Java thread that reports the country.
    using CountryHandler = std::function<void(DeviceUtilClient& sender, const GetCountryCodeArgs& args)>;

    DeviceUtilClient();
    ~DeviceUtilClient() override;

    std::string getCountryCode(bool isRequestPermission);
    std::string getLanguageCode();
    void getAdsIdentify();
    void onGetCountryCode(CountryHandler handler);

    JavaValue invoke(std::string_view method, const JavaArgs& args) override;

private:
    void ongetCountry(const std::string& countryCode);

    JavaObject deviceUtil;
    std::mutex m_mutex;
    std::vector<CountryHandler> m_handlers;
};

} // namespace korvel

/*
 * Holds one static set of borrowed service pointers, which install overwrites whole and uninstall
 * resets to null. The getters pass through need, which throws rather than turn a null pointer into
 * a reference.
 */
#include "platform/io/Services.h"

#include <stdexcept>
#include <string>

namespace korvel {
namespace {

Services::Installed& installedServices() {
    static Services::Installed services;
    return services;
}

template <class T>
T& need(T* service, const char* name) {
    if (!service) throw std::logic_error(std::string(name) + " used with no app running");
    return *service;
}

} // namespace

void Services::install(const Installed& services) {
    installedServices() = services;
}
void Services::uninstall() {
    installedServices() = {};
}
bool Services::installed() {
    // The settings stand for the whole set: one installed without them counts as not installed,
    // even if its other getters would answer.
    return installedServices().settings != nullptr;
}
const Services::Installed& Services::current() {
    return installedServices();
}
Settings& Services::settings() {
    return need(installedServices().settings, "the settings");
}
Assets& Services::assets() {
    return need(installedServices().assets, "the assets");
}
DataFolder& Services::dataFolder() {
    return need(installedServices().dataFolder, "the data folder");
}
HttpClient& Services::http() {
    return need(installedServices().http, "HTTP");
}

} // namespace korvel

#include "platform/io/Services.h"

#include <stdexcept>
#include <string>

namespace korvel {
namespace {

Services::Installed& current() {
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
    current() = services;
}
void Services::uninstall() {
    current() = {};
}
bool Services::installed() {
    return current().settings != nullptr;
}
Settings& Services::settings() {
    return need(current().settings, "the settings");
}
Assets& Services::assets() {
    return need(current().assets, "the assets");
}
DataFolder& Services::dataFolder() {
    return need(current().dataFolder, "the data folder");
}
HttpClient& Services::http() {
    return need(current().http, "HTTP");
}

} // namespace korvel

/*
 * Sends an endpoint's requests through the live ApiManager, with the request id bound into the
 * callback. Without a manager the same routed callback receives the failure, so the endpoint gets
 * onLoadErr instead of silence.
 */
#include "sdk/services/BaseApi.h"

namespace korvel {

ApiManager::Result BaseApi::route(std::int64_t idRequest) {
    // The endpoint owns m_self, and the callback holds it only weakly. Once the endpoint is
    // destroyed, lock() gives null and a late reply is dropped rather than sent through a dangling
    // pointer.
    return [self = std::weak_ptr<BaseApi*>(m_self), idRequest](bool ok, const std::string& text) {
        const auto alive = self.lock();
        if (!alive) return;
        if (ok)
            (*alive)->onLoadOk(idRequest, text);
        else
            (*alive)->onLoadErr(idRequest, text);
    };
}

void BaseApi::GetRequest(std::int64_t idRequest, const std::string& url, int timeout, bool isgetCache, bool isCache) {
    if (auto* api = ApiManager::Instance.tryGet())
        api->getRequest(url, route(idRequest), timeout, isgetCache, isCache);
    else
        ApiManager::failWithoutManager(route(idRequest));
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, int timeout, bool isgetCache, bool isCache) {
    if (auto* api = ApiManager::Instance.tryGet())
        api->postRequest(url, route(idRequest), timeout, isgetCache, isCache);
    else
        ApiManager::failWithoutManager(route(idRequest));
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, const std::string& data, int timeout,
                          bool isgetCache, bool isCache) {
    if (auto* api = ApiManager::Instance.tryGet())
        api->postRequest(url, data, route(idRequest), timeout, isgetCache, isCache);
    else
        ApiManager::failWithoutManager(route(idRequest));
}

} // namespace korvel

#pragma once
// The base of the game-server endpoints: tags each request with an id and routes its outcome to onLoadOk or
// onLoadErr. SingleTonApi gives each endpoint one shared instance, the callbacks waiting by request id, and the
// decoding of the reply.

#include "sdk/services/ApiManager.h"
#include "sdk/services/ServicesState.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace korvel {

class BaseApi {
public:
    virtual ~BaseApi() = default;
    virtual void onLoadOk(std::int64_t idRequest, const std::string& data) = 0;
    virtual void onLoadErr(std::int64_t idRequest, const std::string& err) = 0;

    void GetRequest(std::int64_t idRequest, const std::string& url, int timeout, bool isgetCache, bool isCache);
    void PostRequest(std::int64_t idRequest, const std::string& url, int timeout, bool isgetCache, bool isCache);
    void PostRequest(std::int64_t idRequest, const std::string& url, const std::string& data, int timeout,
                     bool isgetCache, bool isCache);

protected:
    /// Routes the outcome to this endpoint while it lives.
    [[nodiscard]] ApiManager::Result route(std::int64_t idRequest);

private:
    std::shared_ptr<BaseApi*> m_self = std::make_shared<BaseApi*>(this);
};

/// Endpoint base over its own class T and its reply record TObj. TObj provides
/// `static std::optional<TObj> decode(const std::string&)`, which throws for a reply that is not one and gives
/// nothing for a JSON null.
template <class T, class TObj>
class SingleTonApi : public BaseApi {
public:
    using Callback = std::function<void(std::optional<TObj>)>;

    static T& Instance() {
        auto& slot = instanceSlot();
        if (!slot) {
            enlistServicesState();
            slot = std::make_unique<T>();
        }
        return *slot;
    }
    /// Forgets the shared instance, as a new process would.
    static void resetInstance() { instanceSlot().reset(); }

    std::int64_t addQueueCallback(std::int64_t idRequest, Callback callBack) {
        if (!callBack) return idRequest;
        const std::int64_t id = idCurrMax < 0 || idRequest > idCurrMax ? idRequest : idCurrMax + 1;
        idCurrMax = id;
        callBacks[id] = std::move(callBack);
        return id;
    }

    void onLoadOk(std::int64_t idRequest, const std::string& data) override {
        try {
            Process(idRequest, TObj::decode(data));
        } catch (const std::exception& error) {
            OnError(idRequest, error.what());
        }
    }
    void onLoadErr(std::int64_t idRequest, const std::string& err) override { OnError(idRequest, err); }

    virtual void OnError(std::int64_t /*idRequest*/, const std::string& /*error*/) {}
    virtual void Process(std::int64_t /*idRequest*/, std::optional<TObj> /*data*/) {}

    std::int64_t idCurrMax = -1;
    std::map<std::int64_t, Callback> callBacks;

protected:
    /// Takes the callback out before calling it, so that one that throws is never called a second time.
    void deliver(std::int64_t idRequest, std::optional<TObj> data) {
        const auto found = callBacks.find(idRequest);
        if (found == callBacks.end()) return;
        auto callback = std::move(found->second);
        callBacks.erase(found);
        callback(std::move(data));
    }

private:
    static std::unique_ptr<T>& instanceSlot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

} // namespace korvel

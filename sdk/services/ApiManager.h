#pragma once
// Runs the SDK's own HTTP requests: those of the server event log and of the game-server endpoints. Each operation
// returns at once; its callback runs once, later, on the main thread, with a success flag and the reply body or the
// error text. Requests belong to the ApiManager object and end with it.

#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korvel {

class BaseApi;

class ApiManager : public Component {
public:
    using Result = std::function<void(bool ok, std::string text)>;
    using TimeResult = std::function<void(bool ok, std::int64_t millis)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static Handle<ApiManager> Instance;
    /// Another game server's base and its gift-code path; nothing reads them.
    static constexpr const char* baseAppUrl = "https://app.velmora.invalid/";
    static constexpr const char* API_GIFT_CODE = "checkgiftcode?";

    bool isLoading = false;
    std::vector<BaseApi*> listApi;

    void getRequest(const std::string& urlget, Result result, int timeout, bool isgetCache, bool isCache);
    /// A POST without body.
    void postRequest(const std::string& urlpost, Result result, int timeout, bool isgetCache, bool isCache);
    /// A POST of a form string: the text goes out percent-encoded, with the form content type; none when empty.
    void postRequest(const std::string& urlpost, const std::string& data, Result result, int timeout, bool isgetCache,
                     bool isCache);
    /// A POST of raw JSON bytes.
    void postRequest(const std::string& urlpost, const std::vector<std::uint8_t>& bytes, Result result, int timeout,
                     bool isgetCache, bool isCache);
    /// A multipart POST: the text fields, then each file by path under its key.
    void postRequest(const std::string& urlpost, const Fields& field, const Fields& dicfiles, Result result,
                     int timeout, bool isgetCache, bool isCache);
    /// The Date header of a reply, as local wall-clock milliseconds; (false, -1) when there is none to read.
    void getTimeOnline(TimeResult result);

    /// The first registered endpoint of that class, or null.
    template <class T>
    [[nodiscard]] T* checkApi() const {
        for (auto* api : listApi)
            if (auto* found = dynamic_cast<T*>(api)) return found;
        return nullptr;
    }
    template <class T, class V>
    [[nodiscard]] static bool isOfType(V* va) {
        return dynamic_cast<T*>(va) != nullptr;
    }

    [[nodiscard]] std::string getCache(const std::string& url) const;
    void saveCache(const std::string& url, const std::string& dataurl) const;

    /// Without an ApiManager a request fails through its callback, later, on the main thread.
    static void failWithoutManager(const Result& result);

protected:
    void onCreate() override;

private:
    struct Outgoing;
    void run(Outgoing request);
};

} // namespace korvel

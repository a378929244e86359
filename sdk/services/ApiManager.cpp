/*
 * Each getRequest and postRequest overload builds an HttpRequest with its body and timeout, and
 * run() then chooses between a saved reply and the network. isgetCache lets a saved reply answer,
 * isCache lets a new one be stored, and the two are independent. Saved replies lie under "caches/"
 * in the data folder, keyed by the URL; the body plays no part in the key. getTimeOnline() goes to
 * the HTTP client directly and uses no cache.
 */
#include "sdk/services/ApiManager.h"

#include "platform/clients/Reachability.h"
#include "platform/core/Dates.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Http.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/services/ServerAddresses.h"
#include "sdk/services/ServiceLinks.h"
#include "sdk/services/ServicesState.h"

#include <fstream>

namespace korvel {

Handle<ApiManager> ApiManager::Instance;

struct ApiManager::Outgoing {
    HttpRequest request;
    Result result;
    bool isgetCache = false;
    bool isCache = false;
};

namespace {
constexpr float kCacheAnswerSeconds = 0.2f;
// The limit is exclusive: a text of 5 characters is refused and one of 6 passes. saveCache applies
// it to the URL as well as to the reply.
constexpr std::size_t kShortestCache = 5;

std::string cachePath(const std::string& url) {
    return "caches/" + ServiceLinks::cacheFileName(url, 0);
}

HttpRequest withTimeout(HttpRequest request, int timeout) {
    // Zero or a negative timeout keeps the request's own default.
    if (timeout > 0) request.timeoutSeconds = timeout;
    return request;
}
} // namespace

void ApiManager::onCreate() {
    enlistServicesState();
    // While an earlier object holds Instance, a further one does not take over.
    if (Instance) return;
    Instance = this;
    isLoading = false;
    listApi.clear();
}

void ApiManager::failWithoutManager(const Result& result) {
    if (!result) return;
    // The callback is captured by copy, because the caller's reference may be gone when the queue
    // runs it.
    AdsProcessCB::Enqueue([result] { result(false, "no ApiManager in the scene"); });
}

void ApiManager::run(Outgoing outgoing) {
    // Copied out first: the request is moved into send() below, while the reply callback still
    // needs the URL for saveCache.
    const std::string url = outgoing.request.url;
    if (outgoing.isgetCache && Reachability::current() != NetworkReachability::NotReachable) {
        auto cached = getCache(url);
        // getCache gives an empty text for a missing entry and for a failed read, so both fall
        // short of the limit and go on to the network.
        if (charCount(cached) > kShortestCache) {
            // Answering from a timer keeps the callback out of the caller's own stack, as with a
            // network reply.
            invoke("cacheAnswer", kCacheAnswerSeconds, [result = outgoing.result, cached] {
                if (result) result(true, cached);
            });
            return;
        }
    }
    auto* http = ServiceLinks::http();
    if (!http) {
        failWithoutManager(outgoing.result);
        return;
    }
    http->send(std::move(outgoing.request), *this,
               [this, url, result = std::move(outgoing.result), isCache = outgoing.isCache](HttpResponse response) {
                   if (!response.ok()) {
                       if (result) result(false, response.error);
                       return;
                   }
                   // The callback runs before the reply is stored, so a getCache of the same URL
                   // inside it still sees the earlier entry.
                   if (result) result(true, response.body);
                   if (isCache) saveCache(url, response.body);
               });
}

void ApiManager::getRequest(const std::string& urlget, Result result, int timeout, bool isgetCache, bool isCache) {
    run({withTimeout(HttpRequest::get(urlget), timeout), std::move(result), isgetCache, isCache});
}

void ApiManager::postRequest(const std::string& urlpost, Result result, int timeout, bool isgetCache, bool isCache) {
    run({withTimeout(HttpRequest::post(urlpost), timeout), std::move(result), isgetCache, isCache});
}

void ApiManager::postRequest(const std::string& urlpost, const std::string& data, Result result, int timeout,
                             bool isgetCache, bool isCache) {
    HttpBody body = HttpNoBody{};
    if (!data.empty())
        body = HttpRawBody{.bytes = percentEncodeForm(data), .contentType = "application/x-www-form-urlencoded"};
    run({withTimeout(HttpRequest::post(urlpost, std::move(body)), timeout), std::move(result), isgetCache, isCache});
}

void ApiManager::postRequest(const std::string& urlpost, const std::vector<std::uint8_t>& bytes, Result result,
                             int timeout, bool isgetCache, bool isCache) {
    // The bytes are copied unchanged; the percent-encoding of the form overload is not applied.
    HttpRawBody body{.bytes = std::string(bytes.begin(), bytes.end()), .contentType = "application/json"};
    run({withTimeout(HttpRequest::post(urlpost, std::move(body)), timeout), std::move(result), isgetCache, isCache});
}

void ApiManager::postRequest(const std::string& urlpost, const Fields& field, const Fields& dicfiles, Result result,
                             int timeout, bool isgetCache, bool isCache) {
    HttpMultipartBody body;
    // Fields is a vector, not a map: parts keep the given order, and a repeated name gives two
    // parts.
    for (const auto& [name, value] : field) body.parts.push_back({.name = name, .value = value});
    for (const auto& [name, path] : dicfiles) {
        // The temporary stream only tests that the file opens and closes at once; the part carries
        // the path, not the contents. The first unreadable file stops the whole request, and
        // nothing is sent.
        if (!std::ifstream(path, std::ios::binary)) {
            // A file that cannot be read fails the request through its callback, rather than never calling back.
            if (result) {
                const auto error = "cannot read the file " + path;
                invoke("fileError", 0, [result, error] { result(false, error); });
            }
            return;
        }
        body.parts.push_back({.name = name, .filePath = path});
    }
    run({withTimeout(HttpRequest::post(urlpost, std::move(body)), timeout), std::move(result), isgetCache, isCache});
}

void ApiManager::getTimeOnline(TimeResult result) {
    auto* http = ServiceLinks::http();
    if (!http) {
        if (result) AdsProcessCB::Enqueue([result] { result(false, -1); });
        return;
    }
    http->send(HttpRequest::get(ServerAddresses::time()), *this, [result](HttpResponse response) {
        if (!result) return;
        const auto date = response.ok() ? response.header("date") : std::nullopt;
        // parseHttpDate gives milliseconds while the offset is in seconds, hence the factor below:
        // an offset of 25200 s adds 25200000. A failed reply, a missing header and an unreadable
        // date all end as an empty utc.
        const auto utc = date ? parseHttpDate(*date) : std::nullopt;
        if (!utc) {
            result(false, -1);
            return;
        }
        // Local wall-clock time, as the device shows it: the offset is added, not Unix time.
        result(true, *utc + static_cast<std::int64_t>(ServiceLinks::utcOffsetSeconds(*utc)) * 1000);
    });
}

std::string ApiManager::getCache(const std::string& url) const {
    try {
        auto* data = ServiceLinks::dataFolder();
        if (!data) return {};
        return data->read(cachePath(url)).value_or("");
    } catch (const std::exception& error) {
        Log::info(std::string("korvelsdk: ApiManager-getCache err=") + error.what());
        return {};
    }
}

void ApiManager::saveCache(const std::string& url, const std::string& dataurl) const {
    if (charCount(url) <= kShortestCache || charCount(dataurl) <= kShortestCache) return;
    // A failed write is only logged, since run() has already handed the reply to its callback.
    try {
        auto* data = ServiceLinks::dataFolder();
        if (!data) return;
        data->folder("caches");
        data->replace(cachePath(url), dataurl);
    } catch (const std::exception& error) {
        Log::info(std::string("korvelsdk: ApiManager-saveCache err=") + error.what());
    }
}

} // namespace korvel

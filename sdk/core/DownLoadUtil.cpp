/*
 * Fetches files over HTTP one at a time and stores them in the cache folder. The three public
 * calls meet in download, which answers from the cache, starts the request or queues it. When a
 * response arrives, finish writes the file, tells the caller and starts the next queued request.
 * isloading marks the running request and _cb holds its callback.
 */
#include "sdk/core/DownLoadUtil.h"

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Http.h"
#include "platform/io/Services.h"
#include "sdk/core/CacheFiles.h"
#include "sdk/core/ImageLoader.h"

#include <fmt/core.h>

#include <system_error>

namespace korvel {

Handle<DownLoadUtil> DownLoadUtil::Instance;

// The first live instance stays registered; a later one returns without touching the handle.
void DownLoadUtil::onCreate() {
    if (Instance) return;
    Instance = this;
    _cb = nullptr;
}

std::string DownLoadUtil::pathCache() {
    return (Services::dataFolder().path() / cache::kFolder).string();
}

// A folder that cannot be made is only logged here; the write that follows in finish then reports
// the failure to the caller.
void DownLoadUtil::checkDirecCache() {
    try {
        Services::dataFolder().folder(cache::kFolder);
    } catch (const std::system_error& error) {
        Log::info(fmt::format("korvelsdk: ex={}", error.what()));
    }
}

void DownLoadUtil::downloadText(const std::string& url, const std::string& path, onDownloadFile cb) {
    download("korvelsdk: downloadText=", url, path, 0, std::move(cb));
}

void DownLoadUtil::downloadImg(const std::string& url, const std::string& path, onDownloadFile cb) {
    download("korvelsdk: downloadImg=", url, path, 1, std::move(cb));
}

void DownLoadUtil::downloadData(const std::string& url, const std::string& path, onDownloadFile cb) {
    download("korvelsdk: downloadData=", url, path, 2, std::move(cb));
}

void DownLoadUtil::download(const char* logName, const std::string& url, const std::string& path, int type,
                            onDownloadFile cb) {
    Log::info(logName + url);
    auto* self = Instance.tryGet();
    if (!self) return;
    std::string target = path;
    // Only a name made from the URL is looked up in the cache. A path given by the caller is
    // downloaded each time and replaces the file there.
    if (target.size() <= 2) {
        target = pathCache() + "/" + ImageLoader::url2nameData(url, type);
        const auto entry = cache::entryOfPath(target);
        if (entry && cache::exists(*entry)) {
            // On a cache hit the callback runs before this call returns, so callers must be ready
            // for it by then.
            if (cb) cb(1);
            return;
        }
    }
    Object4DownloadUtil request{url, target, type, std::move(cb)};
    if (!self->isloading) {
        self->doDownloadData(std::move(request));
    } else {
        Log::info("korvelsdk: DownLoadUtil-doDownloadData: pending");
        self->listLoad.push_back(std::move(request));
    }
}

void DownLoadUtil::doDownloadData(Object4DownloadUtil request) {
    _cb = request.cb;
    isloading = true;
    Log::info(fmt::format("korvelsdk: DownLoadUtil={}, type={}", request.url, request.typeData));
    // The lambda keeps its own copy of the request, because the parameter is gone by the time the
    // response arrives.
    Services::http().send(HttpRequest::get(request.url), Owner(*this),
                          [this, request](HttpResponse response) { finish(request, response); });
}

void DownLoadUtil::finish(const Object4DownloadUtil& request, const HttpResponse& response) {
    // Cleared before the callback runs, so a callback that asks for another download starts it at
    // once, ahead of the queue. That start overwrites _cb, which is why the callback is copied
    // first.
    isloading = false;
    const onDownloadFile cb = _cb;
    if (response.ok()) {
        try {
            const auto entry = cache::entryOfPath(request.path);
            // Caught below, so a path outside the cache folder gives the caller -1, just as a
            // failed write does.
            if (!entry) throw std::invalid_argument("not a file in the cache folder: " + request.path);
            checkDirecCache();
            cache::write(*entry, response.body);
            Log::info("korvelsdk: DownLoadUtil done 1");
            if (cb) cb(1);
        } catch (const std::exception& error) {
            Log::error(fmt::format("korvelsdk: DownLoadUtil err write file err={}", request.typeData));
            Log::error(fmt::format("korvelsdk: DownLoadUtil err write file err={}", error.what()));
            if (cb) cb(-1);
        }
    } else {
        Log::info("korvelsdk: DownLoadUtil err=" + response.error);
        if (cb) cb(-1);
    }
    if (!listLoad.empty()) {
        // Moved out before pop_front, which destroys the queue's own element.
        Object4DownloadUtil next = std::move(listLoad.front());
        listLoad.pop_front();
        // If the callback above has started a download, the entry goes to the back of the queue
        // and waits for a later finish.
        if (!isloading)
            doDownloadData(std::move(next));
        else
            listLoad.push_back(std::move(next));
    }
}

} // namespace korvel

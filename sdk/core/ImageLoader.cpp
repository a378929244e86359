#include "sdk/core/ImageLoader.h"

#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/io/Http.h"
#include "sdk/core/CacheFiles.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/SdkPlatform.h"

#include <fmt/core.h>

namespace korvel {
namespace {

const ImageCodec* codec() {
    return SdkPlatform::exists() ? SdkPlatform::current().images : nullptr;
}

TexturePtr decoded(const std::optional<std::string>& bytes) {
    const ImageCodec* images = codec();
    if (!bytes || !images) return nullptr;
    auto texture = images->decode(*bytes);
    return texture ? std::make_shared<Texture2D>(std::move(*texture)) : nullptr;
}

std::string defaultExtension(int typeData) {
    if (typeData == 1) return ".jpg";
    if (typeData == 0) return ".txt";
    return ".dat";
}

} // namespace

Handle<ImageLoader> ImageLoader::Instance;

void ImageLoader::onCreate() {
    if (Instance) return;
    Instance = this;
    listLoad.clear();
}

std::string ImageLoader::url2nameData(const std::string& url, int typeData) {
    const auto length = static_cast<long>(url.size());
    const auto dot = url.rfind('.');
    std::string base = url;
    std::string extension = defaultExtension(typeData);
    // Two to four characters after the last dot make an extension, whatever they are.
    if (dot != std::string::npos && static_cast<long>(dot) > length - 6 && static_cast<long>(dot) < length - 2) {
        base = url.substr(0, dot);
        extension = url.substr(dot);
    }
    std::string name = base64Encode(base);
    for (char& c : name)
        if (c == '/') c = '_';
    return name + extension;
}

void ImageLoader::loadImageTexture(const std::string& url, int w, int h, onLoadImageTexture cb) {
    if (auto* self = Instance.tryGet()) self->_loadimageTexture(url, w, h, std::move(cb));
}

void ImageLoader::_loadimageTexture(const std::string& url, int w, int h, onLoadImageTexture cb) {
    if (!isloading) {
        isloading = true;
        startRequest(url, std::move(cb));
        return;
    }
    listLoad.push_back({0, url, std::move(cb), w, h});
}

void ImageLoader::startRequest(const std::string& url, onLoadImageTexture cb) {
    const std::string name = url2nameData(url, 1);
    const auto entry = cache::entryOf(name);
    if (entry && cache::exists(*entry)) {
        isloading = false;
        if (!cb) {
            next();
            return;
        }
        // Read in a later frame, as a file request would be.
        invoke("readCache", 0, [this, entry = *entry, cb = std::move(cb)] {
            if (auto texture = decoded(cache::read(entry))) cb(texture);
            next();
        });
        return;
    }
    HttpClient* http = SdkPlatform::exists() ? SdkPlatform::current().http : nullptr;
    if (!http) {
        isloading = false;
        next();
        return;
    }
    http->send(HttpRequest::get(url), Owner(*this), [this, name, cb = std::move(cb)](HttpResponse response) {
        isloading = false;
        // Only a picture that decodes is handed on and cached; anything else leaves the cache as it was.
        if (auto texture = response.ok() ? decoded(response.body) : nullptr) {
            if (cb) cb(texture);
            saveTextturetocache(texture, name);
        }
        next();
    });
}

void ImageLoader::next() {
    if (listLoad.empty()) return;
    Object4Imageloadder record = std::move(listLoad.front());
    listLoad.pop_front();
    loadImageTexture(record.url, record.wImg, record.hImg, std::move(record.cbTT));
}

void ImageLoader::saveTextturetocache(const TexturePtr& texture, const std::string& name) {
    if (!texture) return;
    try {
        DownLoadUtil::checkDirecCache();
        texture->filterMode = FilterMode::Point;
        texture->wrapMode = WrapMode::Clamp;
        const ImageCodec* images = codec();
        const auto png = images ? images->encodePng(*texture) : std::nullopt;
        if (!png) throw std::runtime_error("the texture cannot be encoded");
        const auto entry = cache::entryOf(name);
        if (!entry) throw std::invalid_argument("not a file name in the cache folder: " + name);
        cache::write(*entry, *png);
    } catch (const std::exception& error) {
        Log::error(fmt::format("korvelsdk: ImageLoader-saveTextturetocache err={}", error.what()));
    }
}

void ImageLoader::loadTexttureFromCache(const std::string& name, int, int, std::function<void(TexturePtr)> cbLoad) {
    if (!cbLoad) return;
    const auto entry = cache::entryOf(name);
    if (!entry || !cache::exists(*entry)) {
        cbLoad(nullptr);
        return;
    }
    invoke("readCache", 0, [entry = *entry, cbLoad = std::move(cbLoad)] { cbLoad(decoded(cache::read(entry))); });
}

} // namespace korvel

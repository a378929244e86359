/*
 * Fetches pictures from the web one at a time, keeps them as PNG in a disk cache, and turns
 * textures into sprites. A request goes through the registered Instance to startRequest if
 * isloading is false, and otherwise waits in listLoad. Each finished request clears the flag and
 * calls next(), which sends one waiting record through the same entrance. The LoadSprite and
 * SaveTexture calls stand apart: they use the data folder and touch neither the queue nor the
 * cache.
 */
#include "sdk/core/ImageLoader.h"

#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Http.h"
#include "platform/io/Services.h"
#include "sdk/core/CacheFiles.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/ImageCodec.h"
#include "sdk/core/SdkPlatform.h"

#include <fmt/core.h>

#include <regex>

namespace korvel {
namespace {

const ImageCodec* codec() {
    return SdkPlatform::exists() ? SdkPlatform::current().images : nullptr;
}

// Folds every failure into null, be it missing bytes, no installed codec, unreadable data or an
// empty picture, so callers need a single check.
TexturePtr decoded(const std::optional<std::string>& bytes) {
    const ImageCodec* images = codec();
    if (!bytes || !images) return nullptr;
    auto image = images->decode(*bytes);
    return image && !image->empty() ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

std::string defaultExtension(int typeData) {
    if (typeData == 1) return ".jpg";
    if (typeData == 0) return ".txt";
    return ".dat";
}

} // namespace

Handle<ImageLoader> ImageLoader::Instance;

void ImageLoader::onCreate() {
    // The first loader to be created stays registered; a later one does not take over its queue.
    if (Instance) return;
    Instance = this;
    listLoad.clear();
}

std::string ImageLoader::url2nameData(const std::string& url, int typeData) {
    // Signed, so that length - 6 goes below zero for a short URL instead of wrapping to a huge
    // number.
    const auto length = static_cast<long>(url.size());
    const auto dot = url.rfind('.');
    std::string base = url;
    std::string extension = defaultExtension(typeData);
    // Two to four characters after the last dot make an extension, whatever they are.
    if (dot != std::string::npos && static_cast<long>(dot) > length - 6 && static_cast<long>(dot) < length - 2) {
        base = url.substr(0, dot);
        extension = url.substr(dot);
    }
    // Base64 can contain "/", which would read as a folder separator in a file name.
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
        // Set before the request starts, so that requests made while it runs are queued.
        isloading = true;
        startRequest(url, std::move(cb));
        return;
    }
    listLoad.push_back({.type = 0, .url = url, .cbTT = std::move(cb), .wImg = w, .hImg = h});
}

void ImageLoader::startRequest(const std::string& url, onLoadImageTexture cb) {
    // The name depends on the URL alone. The wanted width and height play no part, so one cached
    // file serves every size asked of the same URL.
    const std::string name = url2nameData(url, 1);
    const auto entry = cache::entryOf(name);
    if (entry && cache::exists(*entry)) {
        // Nothing is being downloaded, so the flag is released at once; next() needs it clear to
        // start the following record.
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
    Services::http().send(HttpRequest::get(url), Owner(*this), [this, name, cb = std::move(cb)](HttpResponse response) {
        // Cleared on failure too, and before the callback and next(). If it were still set, next()
        // would only put its record back in the queue with no request left to take it out.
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
    // Taken out of the queue before it is passed on, because the call may append to listLoad. If a
    // callback has started another request meanwhile, the record goes to the back, so the order of
    // arrival is not guaranteed.
    Object4Imageloadder record = std::move(listLoad.front());
    listLoad.pop_front();
    loadImageTexture(record.url, record.wImg, record.hImg, std::move(record.cbTT));
}

// Failures are logged and not passed on, so startRequest still reaches next() when the disk or the
// codec fails. The bytes are PNG even under a name ending in ".jpg"; reading them back relies on
// the codec judging the content, not the name.
void ImageLoader::saveTextturetocache(const TexturePtr& texture, const std::string& name) {
    if (!texture) return;
    try {
        DownLoadUtil::checkDirecCache();
        texture->setFilter(Texture::Filter::Nearest);
        texture->setWrap(Texture::Wrap::Clamp);
        const ImageCodec* images = codec();
        const auto png = images ? images->encodePng(texture->image()) : std::nullopt;
        // Thrown only to reach the handler below, which gives all failures the same log line.
        if (!png) throw std::runtime_error("the texture cannot be encoded");
        const auto entry = cache::entryOf(name);
        if (!entry) throw std::invalid_argument("not a file name in the cache folder: " + name);
        cache::write(*entry, *png);
    } catch (const std::exception& error) {
        Log::error(fmt::format("korvelsdk: ImageLoader-saveTextturetocache err={}", error.what()));
    }
}

SpritePtr ImageLoader::CreateSprite(const TexturePtr& texture) {
    if (!texture) return nullptr;
    auto bitmap = std::make_shared<UiBitmap>(UiBitmap{texture->width(), texture->height(), texture->image().pixels});
    auto sprite = std::make_shared<Sprite>();
    sprite->texture.bitmap = std::move(bitmap);
    sprite->pixelSize = {texture->width(), texture->height()};
    return sprite;
}

// The counterpart of LoadSprite by name, which adds the same ".png"; pass the name without an
// extension to both.
void ImageLoader::SaveTexture(const TexturePtr& texture, const std::string& name) {
    if (!texture) return;
    try {
        texture->setFilter(Texture::Filter::Nearest);
        texture->setWrap(Texture::Wrap::Clamp);
        const ImageCodec* images = codec();
        const auto png = images ? images->encodePng(texture->image()) : std::nullopt;
        if (!png) throw std::runtime_error("the texture cannot be encoded");
        Services::dataFolder().replace(name + ".png", *png);
    } catch (const std::exception& error) {
        Log::error(fmt::format("korvelsdk: ImageLoader-SaveTexture err={}", error.what()));
    }
}

// The action is not called when there is no readable picture, so a caller that waits for it gets
// no sign of failure. The two sizes are ignored.
void ImageLoader::LoadSprite(const std::string& name, int, int, const std::function<void(SpritePtr)>& action) {
    try {
        if (auto texture = decoded(Services::dataFolder().read(name + ".png")))
            if (action) action(CreateSprite(texture));
    } catch (const std::invalid_argument&) {
        // A name that is no file of the data folder has no picture.
    }
}

void ImageLoader::LoadSprite(const std::string& path, const std::string& name, int width, int height,
                             std::function<void(SpritePtr)> action) {
    if (!name.empty()) {
        LoadSprite(name, width, height, action);
        return;
    }
    const std::string lower = toLower(path);
    const bool web = contains(lower, "http://") || contains(lower, "https://") || contains(lower, "www");
    auto* loader = Instance.tryGet();
    if (!web || !loader) return;
    // Sent directly, so it may run beside a queued download and repeats the transfer on each call.
    Services::http().send(HttpRequest::get(path), Owner(*loader),
                          [name, action = std::move(action)](HttpResponse response) {
                              auto texture = response.ok() ? decoded(response.body) : nullptr;
                              if (!texture) return;
                              if (action) action(CreateSprite(texture));
                              SaveTexture(texture, name);
                          });
}

void ImageLoader::loadImageFB(const std::string& fbId, std::function<void(SpritePtr)> s, int w, int h) {
    static const std::regex kUserId("[0-9A-Za-z_.]+");
    // The whole id must match, so an empty one, or one with "/" or "?", is dropped without a
    // callback.
    if (!std::regex_match(fbId, kUserId)) return; // an id is one path segment, never more
    // The size is part of the URL, so each size of a picture gets its own cache file.
    loadImageTexture(fmt::format("https://graph.facebook.com/{}/picture?width={}&height={}", fbId, w, h), w, h,
                     [s = std::move(s)](TexturePtr texture) {
                         if (s) s(CreateSprite(texture));
                     });
}

void ImageLoader::loadTexttureFromCache(const std::string& name, int, int, std::function<void(TexturePtr)> cbLoad) {
    if (!cbLoad) return;
    const auto entry = cache::entryOf(name);
    if (!entry || !cache::exists(*entry)) {
        // Answered within the call itself, whereas a found file is answered later; callers must
        // cope with both. Unlike loadImageTexture, a miss is reported, as null.
        cbLoad(nullptr);
        return;
    }
    invoke("readCache", 0, [entry = *entry, cbLoad = std::move(cbLoad)] { cbLoad(decoded(cache::read(entry))); });
}

} // namespace korvel

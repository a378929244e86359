#pragma once
// One-at-a-time image downloads with a disk cache whose file names come from the URLs.

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <deque>
#include <functional>
#include <string>

namespace korvel {

using onLoadImageTexture = std::function<void(TexturePtr)>;

struct Object4Imageloadder {
    int type = 0;
    std::string url;
    std::string img; // the image widget it fills; not set
    void* spRender = nullptr;
    onLoadImageTexture cbTT;
    int wImg = 0;
    int hImg = 0;
};

class ImageLoader : public Component {
public:
    static Handle<ImageLoader> Instance;

    /// The texture reaches cb when it is cached or downloaded; a null cb only fills the cache. A failed download
    /// or an unreadable file gives no callback. Without a registered instance the request is dropped silently.
    static void loadImageTexture(const std::string& url, int w, int h, onLoadImageTexture cb);
    /// The cache name of a URL: Base64 of the text before its extension, "/" made "_", then the extension.
    [[nodiscard]] static std::string url2nameData(const std::string& url, int typeData);

    /// A sprite of the whole texture; null for no texture.
    [[nodiscard]] static SpritePtr CreateSprite(const TexturePtr& texture);
    /// Stores a texture as PNG in the data folder itself, as name + ".png".
    static void SaveTexture(const TexturePtr& texture, const std::string& name);
    /// The sprite of name + ".png" in the data folder, when it is there.
    static void LoadSprite(const std::string& name, int width, int height,
                           const std::function<void(SpritePtr)>& action);
    /// With a name, the form above. Without one, the picture at a web address, in a later frame through the
    /// registered loader, which is then kept in the data folder under the empty name. Anything else gives nothing.
    static void LoadSprite(const std::string& path, const std::string& name, int width, int height,
                           std::function<void(SpritePtr)> action);
    /// The social network's public picture of a user id.
    static void loadImageFB(const std::string& fbId, std::function<void(SpritePtr)> s, int w, int h);

    /// A cached file by cache name: its texture, or null when it is missing or unreadable.
    void loadTexttureFromCache(const std::string& name, int w, int h, std::function<void(TexturePtr)> cbLoad);
    /// Stores a texture in the cache as PNG bytes under the name.
    void saveTextturetocache(const TexturePtr& texture, const std::string& name);

    bool isloading = false;
    std::deque<Object4Imageloadder> listLoad;

protected:
    void onCreate() override;

private:
    void _loadimageTexture(const std::string& url, int w, int h, onLoadImageTexture cb);
    void startRequest(const std::string& url, onLoadImageTexture cb);
    void next();
};

} // namespace korvel

/*
 * Looks flags up as image files by country code, with a fallback code, and turns them into
 * textures or sprites. The list of supported codes is separate from those files: hasFlag and the
 * random pick read the list, the texture calls read the assets. The social half forwards login,
 * score and leaderboard calls to a Java class and loads an avatar into an image widget.
 */
#include "sdk/ui/lang/FlagManager.h"

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/Services.h"
#include "platform/java/JavaClass.h"
#include "platform/scene/Engine.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/ImageLoader.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr std::string_view kSocialClass = "com.helper.game.GGHelper";

TexturePtr flagResource(const std::string& code) {
    // Null for an empty or unknown code is what lets getFlagTexture go on to its default code.
    if (code.empty()) return nullptr;
    const auto path = Services::assets().find("Flags/" + code + ".png");
    return path ? Texture::load(path->string()) : nullptr;
}

template <class... A>
void callSocial(std::string_view method, A&&... args) {
    // A new helper object serves one call and is released on both paths; an exception goes on to
    // the caller after the release.
    JavaObject helper = JavaClass(kSocialClass).newObject();
    try {
        helper.callStatic<void>(method, std::forward<A>(args)...);
    } catch (...) {
        helper.release();
        throw;
    }
    helper.release();
}

} // namespace

std::mutex& FlagManager::obSynch() {
    static std::mutex lock;
    return lock;
}

FlagManager& FlagManager::Instance() {
    std::lock_guard guard(obSynch());
    // Built on the first call and never deleted, so the returned reference stays valid until the
    // process ends.
    static FlagManager* instance = [] {
        auto* made = new FlagManager();
        made->listFlagSuport = {"us"};
        return made;
    }();
    return *instance;
}

bool FlagManager::hasFlag(const std::string& contrycode) const {
    if (contrycode.empty()) return false;
    // The match is exact, case included: with "us" in the list, "US" is not found.
    return std::find(listFlagSuport.begin(), listFlagSuport.end(), contrycode) != listFlagSuport.end();
}

std::string FlagManager::getRanDomFlagSuport() const {
    if (listFlagSuport.empty()) return "";
    // Without an engine there is no random source, and the first entry is taken.
    const int at = Engine::exists() ? Engine::current().random().range(0, static_cast<int>(listFlagSuport.size())) : 0;
    return listFlagSuport[static_cast<std::size_t>(at)];
}

TexturePtr FlagManager::getFlagTexture(const std::string& countryCode, const std::string& defaultcode) const {
    if (auto texture = flagResource(countryCode)) return texture;
    return flagResource(defaultcode);
}

SpritePtr FlagManager::getFlagSprite(const std::string& countryCode, const std::string& defaultcode) const {
    auto texture = getFlagTexture(countryCode, defaultcode);
    return texture ? ImageLoader::CreateSprite(texture) : nullptr;
}

Routine SocialHelper::authentSocialDelay(onLoginService cb, float delay) {
    Log::info("korvelsdk: social authentSocialDelay 1");
    co_await seconds(delay);
    Log::info("korvelsdk: social authentSocialDelay 2");
    // The state is read after the wait, so a change made during the delay counts. State 0 only
    // logs, 1 and 2 end without a word, and another value answers the callback with 0 and empty
    // texts.
    if (stateAuthent == 0)
        Log::info("korvelsdk: social authentSocialDelay 3");
    else if (stateAuthent != 1 && stateAuthent != 2 && cb)
        cb(0, "", "", "");
}

bool SocialHelper::checkGamePlayInstalled() {
    Log::info("korvelsdk: checkGamePlayInstalled");
    return GameHelperAndroid::checkPackageAppIsPresent("com.google.android.play.games");
}

void SocialHelper::showAvatar(Image* img, std::function<void(bool)> cb) {
    const std::string url = getImgUrl();
    // A text of five characters or fewer can't be a usable address; it takes the same path as a
    // null image and reports false at once.
    if (url.size() > 5 && img) {
        // The load may finish after the image is gone. The handle lets the reply notice that, skip
        // the sprite and report false.
        Handle<Image> target(img);
        ImageLoader::loadImageTexture(url, 100, 100, [target, cb](TexturePtr texture) {
            auto* image = target.tryGet();
            if (image && texture) image->setSprite(ImageLoader::CreateSprite(texture));
            if (cb) cb(image && texture);
        });
        return;
    }
    if (cb) cb(false);
}

void SocialHelper::submitScore(LEADER_BOARD_TYPE, int) {
    // The platform's game-services user is never logged in here; the score waits for nothing.
}

void SocialHelper::javaAuthen() {
    callSocial("login");
}

void SocialHelper::javaSubmitscore(int score, const std::string& lid) {
    callSocial("submitScore", score, lid);
}

void SocialHelper::javaShowLeaderboard() {
    callSocial("showLeaderBoard");
}

} // namespace korvel

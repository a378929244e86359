// The SDK manager's more-games list: kept as text in the preferences and its files fetched into the cache.
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"

namespace korvel {

// Appends to listMoreGame without clearing it first. Parts that fromString rejects are left out,
// so one bad entry does not cost the others.
void SDKManager::loadMoreGame() {
    Log::info("korvelsdk: sdkmanager loadMoreGame");
    const std::string data = PlayerPrefsBase::Instance().getString("my_more_game_data_mem", "");
    for (const std::string& part : split(data, ';')) {
        MoreGameOb game;
        if (game.fromString(part)) listMoreGame.push_back(std::move(game));
    }
}

// Replaces the whole stored text. The separator must stay the one loadMoreGame splits on, and no
// entry's own text may contain it.
void SDKManager::saveMoreGame() {
    Log::info("korvelsdk: sdkmanager saveMoreGame");
    std::vector<std::string> texts;
    texts.reserve(listMoreGame.size());
    for (const MoreGameOb& game : listMoreGame) texts.push_back(game.ToString());
    PlayerPrefsBase::Instance().setString("my_more_game_data_mem", join(texts, ";"));
}

void SDKManager::downMoreGame() {
    Log::info("korvelsdk: sdkmanager downMoreGame");
    const std::string button = PlayerPrefsBase::Instance().getString("my_more_game_btmore_mem", "");
    // A stored value of ten characters or fewer is treated as no button image.
    if (charCount(button) > 10) ImageLoader::loadImageTexture(button, 100, 100, nullptr);
    for (const MoreGameOb& game : listMoreGame) {
        // isStatic takes precedence when both flags are 1. With neither set, only the icon below
        // is fetched.
        if (game.isStatic == 1)
            DownLoadUtil::downloadImg(game.playAbleAds, "", nullptr);
        else if (game.playOnClient == 1)
            DownLoadUtil::downloadText(game.playAbleAds, "", nullptr);
        ImageLoader::loadImageTexture(game.icon, 100, 100, nullptr);
    }
}

} // namespace korvel

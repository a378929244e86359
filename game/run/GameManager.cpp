/*
 * Moves a level through its states while the map, runner, UI, audio and SDK follow. onStart builds
 * the first level and Init makes it Ready, IsFirstGame begins play, and GameOver or WinGame ends
 * it and opens a screen through a delayed routine; GameContinue or Restart goes on from there.
 * WinGame raises the level counter, so the Load in Restart builds the next level after a win and
 * the same one after a loss. The partners are looked up at each use and skipped when absent.
 */
#include "game/run/GameManager.h"

#include "game/run/AudioManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/PlayerFacts.h"
#include "game/screens/UIController.h"
#include "platform/core/Encoding.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/GetPlayerInfo.h"

#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kLoseScreenDelay = 1.5f;
constexpr float kRateWaitSeconds = 3;
constexpr int kRateLevels[] = {6, 9, 15};
constexpr std::string_view kLevelMilestoneRules = "1-100:5,150-600:50,700:100";
constexpr std::string_view kBgMusicLevelKey = "key_config_bgmusic_level";
constexpr int kBgMusicLevelDefault = 999;
constexpr std::string_view kRateShownKey = "mem_flag_show_rate";
// The server groups players by this word; a desktop build reports itself as the phone it stands in for.
constexpr std::string_view kPlatformName = "android";

SDKManager* sdk() {
    return SDKManager::Instance.tryGet();
}
UIController* ui() {
    return UIController::Instance.tryGet();
}
AudioManager* audio() {
    return AudioManager::Instance.tryGet();
}

} // namespace

void GameManager::onCreate() {
    Instance = this;
    isTrollMode = false;
    m_IsTurnOnAudio = PlayerPrefsUtil::MusicSetting == 0;
    if (auto* runner = player.tryGet()) runner->setMan(PlayerPrefsUtil::IsMan == 1);
    for (const auto& flag : listFlags) listSprites.try_emplace(flag.name, flag.sprite);
}

void GameManager::onStart() {
    auto* runner = player.tryGet();
    if (runner) runner->LoadSkinStart();
    // Load comes before Init because it stores IsXMasMusic, by which Init picks the tune. Without
    // a runner the level is built for a man.
    if (auto* map = LoadMap::Instance.tryGet()) map->Load(runner ? runner->isMan : true, isTrollMode);
    Init();
    PushPlayerInfo::check(playerRecordQuery(), nullptr);
    fetchWorldRanking();
    AdCanvasHelper::InitClick(true, 70, "");
}

std::string GameManager::playerRecordQuery() {
    std::string country;
    if (auto* helper = GameHelper::Instance.tryGet()) country = helper->countryCode;
    // The default stands in both when there is no helper and when the helper has no country code
    // yet.
    if (country.empty()) country = GameHelper::CountryDefault;
    const std::string id = PlayerPrefsUtil::PlayerId;
    const std::string name = PlayerPrefsUtil::PlayerName;
    // A name such as "A&B" has to arrive as one value; unencoded, it would end at the A and start
    // a new field.
    return fmt::format("userid={}&name={}&level={}&platform={}&country={}&money={}", percentEncodeComponent(id),
                       percentEncodeComponent(name), normalLevel(), kPlatformName, percentEncodeComponent(country),
                       GameRes::getRes(RES_type::GOLD, 0));
}

void GameManager::fetchWorldRanking() {
    // The reply may come after this object is gone, so the callback holds a handle that it can
    // test rather than a bare pointer.
    Handle<GameManager> self = this;
    GetPlayerInfo::check(0, 0, [self](std::optional<PlayerData> reply) {
        auto* game = self.tryGet();
        if (!game || !reply) return;
        game->rankGlobal = std::move(*reply);
        // Read from rankGlobal, since the reply has just been moved from.
        PlayerPrefsUtil::PlayerTopGlobal = game->rankGlobal.top_global;
        game->topFake = PlayerPrefsUtil::PlayerTopGlobal;
    });
}

void GameManager::Init() {
    const int musicUpTo = PlayerPrefsBase::Instance().getInt(kBgMusicLevelKey, kBgMusicLevelDefault);
    // Music plays below the stored level limit: with the default of 999, level 998 still has it
    // and level 999 does not. A setting of 0 means on.
    if (normalLevel() < musicUpTo && PlayerPrefsUtil::BgMusicSetting == 0)
        if (auto* a = audio())
            a->PlayMusic(PlayerPrefsUtil::IsXMasMusic == 1 ? "JingleBells" : "NightOnTheTown", 1, true);
    if (auto* u = ui()) u->UpdateMoney(0);
    m_IsStartGame = false;
    FIRhelper::logEvent("ready_game");
    m_StateGame = StateGame::Ready;
}

void GameManager::IsFirstGame() {
    // Init is what opens this guard again, so the start events go out once per build, however
    // often the player presses.
    if (m_IsStartGame || m_StateGame != StateGame::Ready) return;
    const int level = normalLevel();
    const bool man = !player || player->isMan;
    // The level is padded to three digits: level 7 gives "start_game_lv007".
    FIRhelper::logEvent(fmt::format("start_game_lv{:03}", level));
    FIRhelper::logEvent(std::string("start_game_with_") + (man ? "man" : "woman"));
    if (auto* s = sdk()) s->onPlayGame(level, LevelPassStatus::Play, "main", "", TypeDif::Normal);
    m_StateGame = StateGame::InGame;
    m_IsStartGame = true;
    if (auto* runner = player.tryGet()) runner->EnableControl();
}

void GameManager::GameOver(std::string_view /*nameObj*/) {
    if (auto* a = audio()) {
        // The music is paused rather than stopped, so that GameContinue can resume it. The error
        // sound has a source of its own and is still heard.
        a->Pause();
        a->PlayOneShot("AppError", 1);
    }
    if (auto* s = sdk()) s->onEndGame(LevelPassStatus::Lose, "");
    m_StateGame = StateGame::GameOver;
    start(DelayShowPopup(3, kLoseScreenDelay));
}

void GameManager::GameContinue() {
    if (auto* a = audio()) a->Resume();
    if (auto* s = sdk()) {
        // A continue is reported as the end of the failed try followed by a new play of the same
        // level. m_IsStartGame stays true, so IsFirstGame does not report another start.
        s->onEndGame(LevelPassStatus::End4Re, "");
        s->onPlayGame(normalLevel(), LevelPassStatus::PlayAgain, "main", "", TypeDif::Normal);
    }
    if (auto* runner = player.tryGet()) runner->Continue();
    if (auto* u = ui(); u && u->panelInGame) u->panelInGame->setActive(true);
    m_StateGame = StateGame::GameContinue;
}

void GameManager::WinGame(float delay) {
    if (auto* s = sdk()) s->onEndGame(LevelPassStatus::Win, "");
    // An empty list makes LoadMapRandom draw new chunks. After a loss the list is kept, so the
    // retry gets the same road.
    if (auto* map = LoadMap::Instance.tryGet()) map->ListModuleMapRandom.clear();
    if (isTrollMode) {
        GameRes::IncreaseLevel(Level_type::Troll);
    } else {
        // The milestone has to be logged before the counter goes up, or it would name the next
        // level instead of the one just won.
        AppsFlyerHelperScript::logLevelAchieve(normalLevel(), kLevelMilestoneRules);
        GameRes::IncreaseLevel(Level_type::Normal);
    }
    PlayerPrefsUtil::CountTutBuilding = PlayerPrefsUtil::CountTutBuilding + 1;
    m_StateGame = StateGame::GameWin;
    start(DelayShowPopup(1, delay));
}

Routine GameManager::DelayShowPopup(int typeGameStatus, float delay) {
    if (auto* u = ui(); u && u->panelInGame) u->panelInGame->setActive(false);
    co_await seconds(delay);
    // The UI is looked up again after the wait, as it may have gone in the meantime. Status 3
    // opens the lose screen and 1 the win screen; other values only hide the in-game panel.
    auto* u = ui();
    if (!u) co_return;
    if (typeGameStatus == 3)
        u->SetLoseGame(true);
    else if (typeGameStatus == 1)
        u->SetWinGame(true);
}

void GameManager::Restart() {
    if (auto* a = audio()) a->Stop();
    if (auto* u = ui()) u->SetBarProgress(0);
    // Init picks the tune by the flag the last level left; Load then switches it if the new level
    // differs.
    Init();
    if (auto* map = LoadMap::Instance.tryGet()) map->Load(!player || player->isMan, isTrollMode);
    const int level = normalLevel();
    if (level == 2 && PlayerPrefsUtil::FirstSwitch == 0)
        if (auto* u = ui()) u->openTutSwitch();
    const bool rateLevel = std::find(std::begin(kRateLevels), std::end(kRateLevels), level) != std::end(kRateLevels);
    // The stored level limits the request to once per listed level: after 6 is stored, replaying
    // level 6 asks nothing, while level 9 asks again because 6 is less than 9.
    if (rateLevel && PlayerPrefsBase::Instance().getInt(kRateShownKey, 0) < level) {
        PlayerPrefsBase::Instance().setInt(kRateShownKey, level);
        if (auto* s = sdk(); s && s->PopupShowFirstAds) s->PopupShowFirstAds->setActive(true);
        // The routine runs beside the rating request and hides the popup again after three
        // seconds.
        start(closewaitRate());
        if (auto* helper = GameHelper::Instance.tryGet()) helper->rate();
    }
    if (auto* s = sdk()) s->onChangePlacement("menu");
    ShowBanner("menu", 0, 0);
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->hideBannerRect();
}

Routine GameManager::closewaitRate() {
    co_await seconds(kRateWaitSeconds);
    if (auto* s = sdk(); s && s->PopupShowFirstAds) s->PopupShowFirstAds->setActive(false);
}

void GameManager::ShowBanner(std::string_view placement, int flagCollapse, int flagShow) {
    if (auto* ads = AdsHelper::Instance.tryGet())
        ads->showBanner(std::string(placement), AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, flagCollapse,
                        -2, -2, 0, flagShow, -1);
}

std::shared_ptr<const Sprite> GameManager::GetFlag(std::string_view key) const {
    if (auto found = listSprites.find(key); found != listSprites.end()) return found->second;
    if (auto us = listSprites.find("us"); us != listSprites.end()) return us->second;
    return nullptr;
}

PlayerController* runner() {
    auto* game = GameManager::Instance.tryGet();
    return game ? game->player.tryGet() : nullptr;
}

} // namespace velmora

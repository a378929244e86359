/*
 * Runs the launch sequence and session bookkeeping of the one surviving manager. onCreate restores
 * the saved counters and settles the session and the day; onStart relies on those results to
 * choose a splash, start the delayed logins and report retention. The end of the splash, or its
 * absence, leads through onSplashFinishLoding to the first-open ad and then to the language and
 * age screens. After that, onUpdate and onPause keep the session times in the store up to date.
 */
#include "sdk/core/SDKManager.h"

#include "platform/core/Dates.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/io/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/AdjustHelper.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/LogEventApi.h"
#include "sdk/ui/SplashLoadingCtr.h"

#include <fmt/core.h>

#include <cstdint>

namespace korvel {
namespace {

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

constexpr std::string_view kLanguageTemplate = "Popup/UIChooseLanguage";
constexpr std::string_view kAgeTemplate = "Popup/UIChooseAge";
// Value of mem_show_langage at which neither first-run screen opens any more; 0 means none was
// shown and 1 means the language screen was.
constexpr int kFirstRunDone = 2;

} // namespace

Handle<SDKManager> SDKManager::Instance;

// The event is a function-local static, so it is built on first use and its listeners outlive any
// single manager.
Event<int>& SDKManager::CBFinishShowLanAge() {
    static Event<int> event;
    return event;
}

void SDKManager::onCreate() {
    Log::setExceptionsOnly(isDisableLog);
    // A second manager, for example from a reloaded scene, leaves before touching any saved state.
    // Its m_isDuplicate mark also tells onDestroy to leave Instance alone.
    if (Instance && Instance.tryGet() != this) {
        m_isDuplicate = true;
        Object::destroy(Handle<Object>(&object()));
        return;
    }
    Instance = this;
    // These four values must be loaded before checkNewSession, which compares against the saved
    // time and adds to the saved totals; with zeros in their place it would overwrite the stored
    // progress.
    m_counSessionGame = prefs().getInt("mem_gl_count_play", 0);
    time4SessionGame = prefs().getInt("mem_gl_time_session_play", 0);
    m_timeEnterGame = prefs().getFloat("mem_tenter_game", 0);
    m_timeEnterSession = prefs().getFloat("mem_tenter_session", 0);
    checkNewSession("Awake", 0);
    m_activeDay = prefs().getInt("mem_gl_count_acdy", 0);
    // Still true on a relaunch within the first session, so the version code is then written
    // again.
    if (m_counSessionGame == 1) prefs().setInt("mem_ver_app_ins", kVersionCode);
    Log::info(fmt::format("korvelsdk: sdkmanager verAppIns={} timeEnterGame={} timeEnterSession={} time4SessionGame={}",
                          prefs().getInt("mem_ver_app_ins", -1), m_timeEnterGame, m_timeEnterSession,
                          time4SessionGame));
    mediaSource = prefs().getString("mem_af_media_source", "unknow");
    mediaCampain = prefs().getString("mem_af_media_campain", "unknow");
    afAd = prefs().getString("mem_af_ad", "unknow");
    afAdId = prefs().getString("mem_af_ad_id", "unknow");
    afAdset = prefs().getString("mem_af_adset", "unknow");
    totalTimePlayGame = prefs().getInt("mem_tot_tim_gpla", 0);
    GameRes::transLevelOld2New();
    updateGameController.reset();
    CBPauseGame = nullptr;
    flagTimeScale = 0;
    tShowWaitShowfull = 0;
    stateShowFirstAds = 0;
    isAllowShowFirstOpen = true;
    isAdsShowFirsted = true;
    isCallShowSplash = false;
    timeWhenGetOnline = -1;
    timeOnline = -1;
    // isNewDay stores today's date as it answers, so a second call on the same day returns false.
    // The result is kept here for onStart to use.
    m_flagNewDay = isNewDay();
    statusCheckFollowPlay = prefs().getInt("mem_status_play", 0);
    if (m_flagNewDay) {
        m_activeDay = Prefs::current().countUp("mem_gl_count_acdy");
    }
    keepAcrossScenes(object().root());
}

void SDKManager::onDestroy() {
    if (!m_isDuplicate && Instance.tryGet() == this) Instance.reset();
}

// The gap is measured from the last check, not from the start of the session, because each call
// refreshes the saved time. Exactly 1800 seconds still continues the session, while 1801 starts a
// new one. A fresh install has 0 stored, so its first check starts a session. A clock set back
// gives a negative gap and continues the old one.
void SDKManager::checkNewSession(const std::string& from, float dt) {
    const auto now = static_cast<int>(SdkUtil::CurrentTimeMilis() / 1000);
    // In 64 bits: a stored time from far away must not overflow the gap.
    if (std::int64_t{now} - time4SessionGame > kSessionGapSeconds) {
        m_counSessionGame = Prefs::current().countUp("mem_gl_count_play");
        // The dt that led here is left out of the new session's time but is still added to the
        // total below.
        m_timeEnterSession = 0;
        prefs().setFloat("mem_tenter_session", m_timeEnterSession);
        Log::info(fmt::format("korvelsdk: sdkmanager {} new session={}", from, m_counSessionGame));
        // The delayed write reads m_counSessionGame when it fires, not the value at this moment.
        if (from == "Awake")
            invoke("waitSave4SS", 0.2f, [this] { prefs().setInt("mem_gl_count_play", m_counSessionGame); });
    } else {
        m_timeEnterSession += dt;
        prefs().setFloat("mem_tenter_session", m_timeEnterSession);
    }
    m_timeEnterGame += dt;
    prefs().setFloat("mem_tenter_game", m_timeEnterGame);
    time4SessionGame = now;
    prefs().setInt("mem_gl_time_session_play", time4SessionGame);
    Log::info(fmt::format("{} timeEnterGame={} timeEnterSession={}", from, m_timeEnterGame, m_timeEnterSession));
}

// Compares year, then month, then day, so month 1 of the next year counts as later than month 12.
// The default of -1 makes the first run a new day. With the clock set back it returns false until
// the date passes the stored one.
bool SDKManager::isNewDay() {
    const CivilTime today = localTime(Engine::current().clock());
    const int year = prefs().getInt("mem_year_4new", -1);
    const int month = prefs().getInt("mem_month_4new", -1);
    const int day = prefs().getInt("mem_day_4new", -1);
    const bool isNew = year < today.year || (year == today.year && month < today.month) ||
                       (year == today.year && month == today.month && day < today.day);
    if (!isNew) return false;
    prefs().setInt("mem_day_4new", today.day);
    prefs().setInt("mem_month_4new", today.month);
    prefs().setInt("mem_year_4new", today.year);
    Log::info("korvelsdk: sdkmanager new day");
    return true;
}

void SDKManager::onStart() {
    getDeviceId();
    auto* ads = AdsHelper::Instance.tryGet();
    const int openMode = ads ? ads->isShowOpenAds(true) : 0;
    // Mode 0, also used when there is no ads helper, and mode 1 park the first-open watcher: its
    // counter starts beyond the configured wait.
    if (openMode == 0 || openMode == 1) {
        tcheckFirstShow = 10000;
        Log::info(fmt::format("korvelsdk: sdkmanager ads open isshowopen={}", openMode));
    }

    float splashLength = getTimeSplash();
    bool splashShown = false;
    // A positive length is the splash time in seconds and zero means no splash. A negative one
    // asks for a splash only when IndexSceneLoading is above 0, and it then lasts 1 second.
    if (splashLength > 0 || (splashLength < 0 && IndexSceneLoading > 0)) {
        if (Templates::has(SplashLoadingCtr::kTemplate)) {
            const Handle<Object> splash = Templates::instantiate(SplashLoadingCtr::kTemplate, CanvasLoading);
            splashLoadingCtr = splash->getInChildren<SplashLoadingCtr>(true);
        } else {
            Log::error(fmt::format("korvelsdk: sdkmanager no splash template {}", SplashLoadingCtr::kTemplate));
        }
        // A template without the controller in it counts as no splash, so the launch goes on
        // through the branch below instead of waiting for a splash end that would not come.
        if (auto* controller = splashLoadingCtr.tryGet()) {
            if (splashLength < 0) splashLength = 1;
            controller->showLoading(splashLength, 0, 2);
            splashShown = true;
        }
    }
    if (!splashShown) {
        onSplashFinishLoding(false);
        // Only the splash would load the game scene, so without one the start loads it here.
        if (IndexSceneLoading > 0 && Scenes::has(SplashLoadingCtr::kGameScene))
            Scenes::loadAsync(SplashLoadingCtr::kGameScene);
    }
    if (auto* helper = GameHelper::Instance.tryGet()) helper->isAlowShowAppOpenAd = false;

    start(loginRoutine());
    loadMoreGame();
    downMoreGame();
    // isLogRetenrion is static, so retention is logged at most once per process even if another
    // manager is created.
    if (m_flagNewDay && !isLogRetenrion) {
        isLogRetenrion = true;
        Log::info("korvelsdk: sdkmanager Adjust Helper log retention");
        AdjustHelper::LogEvent(AdjustEventName::Retention);
    }
    start(initNotify());
    // The status was read from the store in onCreate, so a 1 here was left by an earlier run and
    // is closed as a level that ended by "terminate".
    if (statusCheckFollowPlay == 1) onEndGame(LevelPassStatus::EndOther, "terminate");
    checkShowCMP();
    if (prefs().getInt("cf_show_langage", 0) > 0) {
        AdsProcessCB::Instance(); // the queue must exist by now
        AdsProcessCB::Enqueue(
            [] {
                if (auto* mediation = AdsHelper::Instance.tryGet()) mediation->loadNative("nt_chose_langage", true);
            },
            3.0f);
    }
}

// The waits add up: the login is logged about 2.05 seconds after the start and the stored log is
// pushed at about 7.05 seconds.
Routine SDKManager::loginRoutine() {
    co_await seconds(0.05f);
    co_await seconds(2.0f);
    LogEventApi::Instance().logLogin();
    co_await seconds(5.0f);
    LogEventApi::Instance().pushMemLog();
}

// Gives 3 seconds while the player is in the first session with under 10 seconds of total play,
// whatever is stored. Otherwise the stored value applies, 8 by default, and it may be zero or
// negative.
float SDKManager::getTimeSplash() {
    const int stored = prefs().getInt("time_splash_scr", 8);
    if (const auto* self = Instance.tryGet(); self && self->m_counSessionGame <= 1 && self->m_timeEnterGame < 10)
        return 3;
    return static_cast<float>(stored);
}

void SDKManager::updateTimeSplash(int timeSplash) {
    if (auto* splash = splashLoadingCtr.tryGet()) splash->updateTimeSplash(timeSplash);
}

void SDKManager::onSplashFinishLoding(bool isSetAllowShowFirstOpen) {
    Log::info("korvelsdk: sdkmanager onSplashFinishLoding");
    FIRhelper::logEvent("finish_loading");
    if (auto* ads = AdsHelper::Instance.tryGet()) {
        ads->hideBannerRect();
        ads->hideRectNt();
    }
    splashLoadingCtr.reset();
    isCallShowSplash = true;
    if (isSetAllowShowFirstOpen) isAllowShowFirstOpen = true;
    if (auto* helper = GameHelper::Instance.tryGet()) helper->isAlowShowAppOpenAd = true;
    // The ad is tried before the first-run screens because a successful doShowFirst sets
    // m_firstOpenAdUp, which makes those screens wait. In the reverse order both could be up
    // together.
    checShowFirst();
    openFirstRunScreens();
}

// cf_show_langage is a bit mask: 1 asks for the language screen and 2 for the age screen. One call
// opens at most one screen. With 3, the first call opens language and stores progress 1, the next
// opens age and stores 2, and a later one only raises the finish event. With 2, the age screen
// opens at once from progress 0.
void SDKManager::openFirstRunScreens() {
    const int wanted = prefs().getInt("cf_show_langage", 0);
    const int progress = prefs().getInt("mem_show_langage", 0);
    if (wanted <= 0) {
        // Storing the finished state here means that switching the setting on later opens neither
        // screen on this install.
        prefs().setInt("mem_show_langage", kFirstRunDone);
        onCloseLangAge(0);
        return;
    }
    if (m_firstOpenAdUp) {
        // afterFirstOpenAd sees this flag and calls this method again. Progress is not touched
        // yet, so that call picks the same screen.
        m_firstRunWaits = true;
        return;
    }
    std::string_view screen;
    int flag = 0;
    if ((wanted & 1) && progress == 0) {
        onChangePlacement("choose_lang");
        screen = kLanguageTemplate;
        flag = 1;
        // Progress is saved before the screen opens, so a run that ends while it is showing does
        // not offer it again.
        prefs().setInt("mem_show_langage", 1);
    } else if ((wanted & 2) && progress <= 1) {
        onChangePlacement("choose_age");
        screen = kAgeTemplate;
        flag = 2;
        prefs().setInt("mem_show_langage", kFirstRunDone);
    } else {
        onCloseLangAge(0);
        return;
    }
    Handle<Object> parent = PopupShowFirstAds ? PopupShowFirstAds->parent() : Handle<Object>();
    if (Templates::has(screen)) {
        const Handle<Object> opened = Templates::instantiate(screen, parent);
        RectTransform::of(*opened).stretch();
        opened->transform().setLocalScale({1, 1, 1});
    } else {
        Log::error(fmt::format("korvelsdk: sdkmanager no first-run template {}", screen));
    }
    // flagShow is both a switch and an argument: 0 or less loads nothing, 1 passes 0 and 2 passes
    // 1.
    if (auto* ads = AdsHelper::Instance.tryGet())
        if (const AdCfPlacement* rule = ads->getCfAdsPlacement("full_chooseage", 3); rule && rule->flagShow > 0)
            ads->loadFull4ThisTurn("full_chooseage", false, GameRes::LevelCommon(), rule->flagShow - 1, true, nullptr);
    // A screen that cannot open counts as closed at once.
    if (!Templates::has(screen)) onCloseLangAge(flag);
}

// The argument is ignored; listeners receive 0 whichever screen was closed.
void SDKManager::onCloseLangAge(int) {
    if (CBFinishShowLanAge().size() > 0) CBFinishShowLanAge().raise(0);
}

// Reads the id from the preferences and returns an empty string while none is stored.
std::string SDKManager::getDeviceId() const {
    std::string id = prefs().getString("key_ads_identify", "");
    Log::info("korvelsdk: sdkmanager deviceUniqueIdentifier=" + id);
    return id;
}

void SDKManager::checkShowCMP() {
    Log::info("korvelsdk: sdkmanager ShowCMP");
    GameHelper::showCMP();
}

void SDKManager::ShowCMPiOS() {
    GameHelper::showCMP();
}

// Assets are unloaded only if the preference is 1, the platform exists and it supplies the
// function; by default just the event is logged.
void SDKManager::OnLowMemory() {
    FIRhelper::logEvent("app_low_mem");
    if (prefs().getInt("is_unload_when_lowmem", 0) == 1 && SdkPlatform::exists())
        if (const auto& unload = SdkPlatform::current().unloadUnusedAssets) unload();
}

void SDKManager::Screenshot(TakeScreenShootCallback cb) {
    Log::info("korvelsdk: sdkmanager Screenshot");
    // There is one callback slot, so a new request replaces the callback of one still waiting for
    // the end of its frame.
    m_screenshotCallback = std::move(cb);
    start(takeScreenshot());
}

Routine SDKManager::takeScreenshot() {
    co_await endOfFrame();
    const auto& capture = SdkPlatform::exists() ? SdkPlatform::current().captureScreen : nullptr;
    // Without a capture function the routine ends and the callback is not called, so a caller must
    // not depend on an answer.
    if (!capture) co_return;
    PixelImage image = capture();
    // The copy is opaque, as a 24-bit one would be.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 0xFF;
    // The image is moved into the texture here, so any change to its pixels has to come before
    // this line.
    auto texture = std::make_shared<Texture>(std::move(image));
    if (m_screenshotCallback) m_screenshotCallback(texture);
}

void SDKManager::onPause(bool paused) {
    Log::info(fmt::format("korvelsdk: sdkmanager OnApplicationPause={}", boolText(paused)));
    closeWaitShowFull();
    // Saves the moment of leaving. The next periodic check after the return measures the gap from
    // it and decides whether a new session starts.
    if (paused) checkNewSession("OnApplicationPause", 0);
    // The app left within the click's waiting time, so the click did open something. Clearing only
    // statusClickAd stops clickVetoRoutine from lifting the veto, while isClickAd stays set for
    // the resume branch below.
    if (paused && statusClickAd == 1 && isClickAd) {
        statusClickAd = 0;
        Log::info("korvelsdk: sdkmanager OnApplicationPause clear flag check click ad wait resume app will allow show "
                  "openad");
    }
    if (!paused && isClickAd) {
        Log::info("korvelsdk: sdkmanager OnApplicationPause after openlink when click ad");
        isClickAd = false;
        statusClickAd = 0;
        start(allowAfterLinkRoutine());
    }
}

void SDKManager::onUpdate() {
    updateSession();
    updateLevelDuration();
    updateFirstOpenWatcher();
    updateTimeStopRelease();
    updateWaitOverlay();
}

// At scale 0.5 a real second adds 0.25, so 5 takes 20 real seconds, and at scale 0 no check
// happens. The counter starts at -1, which puts the first check after 6 seconds at normal speed.
void SDKManager::updateSession() {
    // The scaled step is multiplied by the scale once more; remote conditions are tuned to that total.
    tforCheckSession += Time::deltaTime() * Time::timeScale();
    if (tforCheckSession >= 5) {
        checkNewSession("update", tforCheckSession);
        tforCheckSession = 0;
    }
}

void SDKManager::setTimeScale(float scale) {
    Time::setTimeScale(scale);
}

} // namespace korvel

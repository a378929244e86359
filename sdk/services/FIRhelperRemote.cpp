// The remote-configuration half of FIRhelper: start-up, the one fetch of the run, the parse in its fixed order,
// push messaging, the notification permission and the country lockout.

#include "sdk/services/FIRhelper.h"

#include "platform/clients/MessagingClient.h"
#include "platform/clients/RemoteConfigClient.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"
#include "platform/scene/Engine.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRParserOtherConfig.h"
#include "sdk/services/RemoteConfigParser.h"
#include "sdk/services/ServiceLinks.h"

namespace korvel {
namespace {
constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kTopic = "/topics/all";
constexpr float kCountryCheckSeconds = 30;
} // namespace

// Works from the preferences of earlier runs first: the update check and the ad share use stored
// values, since nothing has been fetched yet. InitializeFirebase follows only when the dependency
// check reports the services available; otherwise the reason is logged and the rest of the start
// goes on.
void FIRhelper::onStart() {
    Log::info("korvelsdk: fir Start 0");
    invoke("checkand", kCountryCheckSeconds, [this] { checkand(); });
    invoke("checkCoty", kCountryCheckSeconds, [this] { checkCoty(); });
    checkUpdate();
    // Both flags are cleared before the dependency check, because its callback leads to
    // InitializeFirebase and parserConfig, which set them to 1. Clearing them afterwards could
    // wipe out that progress.
    statusInitFir = 0;
    isFetchConfig = 0;
    // A percentage applied to paid values before they are reported. The default of 100 posts them
    // whole; 50 would post half.
    perPostAdVa = Prefs::current().getInt("mem_va_of_ad_postfir", 100);
    if (auto* remote = RemoteConfigClient::current()) {
        remote->checkDependencies(*this, [this](bool available, const std::string& status) {
            if (available)
                InitializeFirebase();
            else
                Log::info("korvelsdk: fir Could not resolve all Firebase dependencies: " + status);
        });
    } else {
        Log::info("korvelsdk: fir Could not resolve all Firebase dependencies: UnavailableMissing");
    }
    requestPermissionNoti();
}

// An object that is not the registered instance leaves at once, so destroying a duplicate does not
// lower the ready flag or remove the handlers of the one in use.
void FIRhelper::onDestroy() {
    if (Instance.tryGet() != this) return;
    {
        std::lock_guard lock(queueLock());
        s_ready = false;
    }
    if (auto* messaging = MessagingClient::current()) {
        // The handlers capture this object, so they are replaced by empty ones before it goes
        // away.
        messaging->setTokenHandler({});
        messaging->setMessageHandler({});
    }
}

// Raises the ready flag, connects messaging, applies the stored push choice and asks for the
// fetch, and flushes the wait queue last. The fetch reports through a callback, so the flush does
// not depend on its outcome.
void FIRhelper::InitializeFirebase() {
    Log::info("korvelsdk: fir InitializeFirebase");
    statusInitFir = 1;
    {
        std::lock_guard lock(queueLock());
        s_ready = true;
    }
    if (auto* messaging = MessagingClient::current()) {
        messaging->setTokenRegistrationOnInit(true);
        // The service calls these on its own thread; the work moves to the main thread.
        Dispatcher* dispatcher = &Engine::current().dispatcher();
        // The owner and the dispatcher pointer are obtained here and captured by value, so the
        // handlers need not call Engine::current() from the service's thread.
        const Owner owner(*this);
        messaging->setTokenHandler([this, dispatcher, owner](std::string token) {
            dispatcher->post(owner, [this, token = std::move(token)] { OnTokenReceived(token); });
        });
        messaging->setMessageHandler([this, dispatcher, owner](PushMessage message) {
            dispatcher->post(owner, [this, message = std::move(message)] { OnMessageReceived(message); });
        });
    }
    // A missing preference counts as enabled, and the call writes the choice back, so after the
    // first run it is stored explicitly.
    SetActivePushNotificationsForUser(Prefs::current().getInt("is_enable_push_notification", 1) == 1);
    fetchDataConfig();
    if (auto* analytics = AnalyticsClient::current()) analytics->logLogin();
    flushWaitQueue();
}

// The start time is taken before the client is looked up, so the "init" timing is logged even when
// there is no client. fetchRemote later measures the fetch from the same tStartFetch.
void FIRhelper::fetchDataConfig() {
    tStartFetch = ServiceLinks::unixMillis();
    logTime4Firebase("init", tStartFetch - t4tLoadrm);
    auto* remote = RemoteConfigClient::current();
    if (!remote) return;
    // The flag tells just that the fetch has ended. Whether it succeeded is decided in fetchRemote
    // from the last fetch status.
    remote->fetch(0, *this, [this](bool completed) {
        if (completed)
            fetchRemote();
        else
            Log::info("korvelsdk: fir FetchAsync Retrieval hasn't finished");
    });
}

void FIRhelper::fetchRemote() {
    Log::info("korvelsdk: fir fetchRemote");
    auto* remote = RemoteConfigClient::current();
    if (!remote) return;
    // Any status other than Success stops here, before activation and parsing. If no earlier parse
    // has run, isFetchConfig stays 0 and FirConfigGet keeps answering with its defaults.
    if (remote->lastFetchStatus() != FetchStatus::Success) {
        Log::info(fmt::format("korvelsdk: fir FetchAsync was unsuccessful {}:{}", "LastFetchStatus",
                              fetchStatusName(remote->lastFetchStatus())));
        return;
    }
    // The activation result is ignored, so the values are parsed and the event is raised whichever
    // way it reports.
    remote->activate(*this, [this](bool) {
        Log::info("korvelsdk: fir Remote data loaded and ready for use");
        const auto now = ServiceLinks::unixMillis();
        // The two timings differ in their starting point. With t4tLoadrm at 1000, tStartFetch at
        // 1400 and now at 3000, "init_fetch" is 2000 ms and "rm_fetch" is 1600 ms.
        logTime4Firebase("init_fetch", now - t4tLoadrm);
        logTime4Firebase("rm_fetch", now - tStartFetch);
        parserConfig();
        // Raised after the parse so that listeners find the new settings in place. It is also
        // raised when a step failed, because parserConfig catches standard exceptions itself.
        CBGetconfig().raise();
        const auto* client = RemoteConfigClient::current();
        Log::info("korvelsdk: fir fetchRemote 2=" +
                  std::string(fetchStatusName(client ? client->lastFetchStatus() : FetchStatus::Failure)));
    });
    Log::info("korvelsdk: fir fetchRemote1");
}

// A missing client gives an empty text, which callers cannot tell from an empty remote value.
std::string FIRhelper::remoteText(std::string_view key) const {
    const auto* remote = RemoteConfigClient::current();
    return remote ? remote->getString(key) : std::string();
}

// The steps share one try block. A standard exception in one of them skips the steps after it but
// keeps what the earlier ones did: if parserUpdateGame throws, the promo is already parsed, while
// the more-game list, the scalar settings and the in-game configuration are not.
void FIRhelper::parserConfig() {
    const RemoteText remote = [this](std::string_view key) { return remoteText(key); };
    RemoteConfigParser parser(remote);
    try {
        Log::info("korvelsdk: fir parserConfig0");
        // Set before the first step, so the FirConfigGet overloads read remote values from here
        // on, even if a later step throws.
        isFetchConfig = 1;
        parser.parseMediaSources();
        parser.parseRegions();
        parser.parseRegions2();
        parser.parseDefaultIds();
        parser.parsePlacements();
        parser.parseFloors("mytarget_ad_placement", false);
        parser.parseFloors("yandex_ad_placement", true);
        parser.parseABTestKeys();
        // The region configuration is applied once, after the ad parsers have run, and only if
        // they recorded a change.
        if (parser.changed()) ServiceLinks::configWithRegion(true);
        ServiceLinks::parserPromo(remote("cf_game_promo_android"));
        parserUpdateGame();
        ServiceLinks::parserMoregame(remote("cf_more_game_android"));
        parserCfGame();
        FIRParserOtherConfig::parserInGameConfig(remote);
        Log::info("korvelsdk: fir parserConfig1");
    } catch (const std::exception& error) {
        Log::info(std::string("korvelsdk: fir ex=") + error.what());
    }
}

void FIRhelper::parserCfGame() {
    applyScalarSettings([this](std::string_view key) { return remoteText(key); }, false);
}

void FIRhelper::SetActivePushNotificationsForUser(bool active) {
    // Stored before the client is looked up, so a choice made without messaging is kept and
    // InitializeFirebase applies it later.
    Prefs::current().setInt("is_enable_push_notification", active ? 1 : 0);
    auto* messaging = MessagingClient::current();
    if (!messaging) return;
    if (active)
        messaging->subscribe(kTopic, [] { Log::info("Subscribed to notifications"); });
    else
        messaging->unsubscribe(kTopic, [] { Log::info("Unsubscribed from notifications"); });
}

void FIRhelper::OnTokenReceived(const std::string& token) {
    // The token identifies the device to the messaging service: it never goes to the log.
    Log::info("korvelsdk: fir Token: ");
    // An empty token leaves the last known one in memory and in the preferences.
    if (token.empty()) return;
    gcm_id = token;
    Prefs::current().setString("get_gcm_id", token);
}

void FIRhelper::OnMessageReceived(const PushMessage& message) {
    SdkUtil::logd("fir OnMessageReceived a new message");
    if (!message.from.empty()) SdkUtil::logd("fir OnMessageReceived " + message.rawData);
    for (const auto& [key, value] : message.data) SdkUtil::logd("fir OnMessageReceived " + key + ": " + value);
}

int FIRhelper::AndroidVersion() {
    return ServiceLinks::androidApiLevel();
}

// Android asks for the notification permission at run time from API level 33, so older systems are
// left alone. After that, the stored time and count of earlier requests space out the next one.
void FIRhelper::requestPermissionNoti() {
    auto* messaging = MessagingClient::current();
    if (AndroidVersion() < 33 || !messaging || messaging->permissionGranted(kNotificationPermission)) return;
    auto& prefs = Prefs::current();
    const int last = prefs.getInt("mem_t_req_noti", 0);
    const int count = prefs.getInt("mem_count_req_noti", 0);
    const auto now = static_cast<int>(ServiceLinks::unixMillis() / 1000);
    // Widened to 64 bits so the subtraction cannot overflow. On the first run last is 0, the
    // difference is far beyond one day and the request goes out at once.
    if (static_cast<std::int64_t>(now) - last < permissionWaitSeconds(count)) return;
    // Time and count are saved before the request is made, so it counts whatever the user answers.
    prefs.setInt("mem_t_req_noti", now);
    prefs.setInt("mem_count_req_noti", count + 1);
    messaging->requestPermission(kNotificationPermission);
}

// The count is the number of requests already made: one day of waiting up to the first, two days
// after the second and third, five days from the fourth on.
int FIRhelper::permissionWaitSeconds(int count) {
    return count == 2 || count == 3 ? 172800 : count >= 4 ? 432000 : 86400;
}

void FIRhelper::checkcounty() {
    invoke("checkCoty", kCountryCheckSeconds, [this] { checkCoty(); });
}

void FIRhelper::checkCoty() {
    // The code is compared exactly with lower-case "cn", so an empty country does not lock the
    // game.
    if (!ServiceLinks::gameHelperExists() || ServiceLinks::countryCode() != "cn") return;
    Log::info("korvelsdk: fir country lockout");
    ServiceLinks::dropAds();
    ServiceLinks::stopGame();
}

// The default is returned until parserConfig has started, and also for an empty remote text, so a
// setting cannot be deliberately emptied from remote.
std::string FIRhelper::FirConfigGet(std::string_view key, std::string_view defaultValue) const {
    if (isFetchConfig != 1 || !RemoteConfigClient::current()) return std::string(defaultValue);
    const auto text = remoteText(key);
    return text.empty() ? std::string(defaultValue) : text;
}

std::int64_t FIRhelper::FirConfigGet(std::string_view key, std::int64_t defaultValue) const {
    // The same gate as for texts. Once it is open, a text that parseInt64 cannot turn into a
    // number also gives the default.
    if (isFetchConfig != 1 || !RemoteConfigClient::current()) return defaultValue;
    return parseInt64(remoteText(key)).value_or(defaultValue);
}

double FIRhelper::FirConfigGet(std::string_view key, double defaultValue) const {
    if (isFetchConfig != 1 || !RemoteConfigClient::current()) return defaultValue;
    return parseDouble(remoteText(key)).value_or(defaultValue);
}

} // namespace korvel

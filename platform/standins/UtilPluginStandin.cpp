#include "platform/standins/UtilPluginStandin.h"

#include "platform/core/Time.h"
#include "platform/java/JavaException.h"
#include "platform/standins/ConsentHold.h"
#include "platform/standins/StandinClass.h"

#include <algorithm>
#include <array>

namespace korvel {
namespace {

constexpr std::array kGameUtilMethods = {
    "isVn",
    "getDetectedCountryCode",
    "getCountryCode",
    "getLanguageCode",
    "getAdsIdentify",
    "isContainDeviceId",
    "vibrate",
    "configAppOpenAd",
    "loadAppOpenAd",
    "isAppOpenAdLoaded",
    "showAppOpenAd",
    "appReview",
    "ShowconsentCMP",
    "fixBannerBug",
    "getFreeMem",
    "setupEnviromentNotify",
    "setupPushNotify",
    "pushNoti",
    "cancelNoti",
    "switchFlash",
    "ScreenInfo",
    "cbCheckAdErr",
    "cfCheckAdErr",
};

} // namespace

UtilPluginStandin::UtilPluginStandin(Engine& engine, JavaRuntime& runtime, AnswerQueue& answers, UtilPluginFacts facts)
    : m_engine(engine), m_runtime(runtime), m_answers(answers), m_facts(std::move(facts)) {
    StandinClass util(kGameUtil, m_log);
    for (const char* method : kGameUtilMethods)
        util.staticMethod(method,
                          [this, name = std::string(method)](const JavaArgs& args) { return dispatch(name, args); });
    m_runtime.registerClass(util.definition());
    StandinClass time(kTimeUtil, m_log);
    time.staticMethod("getTimeLocal", [this](const JavaArgs& args) {
        args.require("getTimeLocal", {JavaType::Object});
        return JavaValue(static_cast<std::int64_t>(m_engine.clock().unixMillis()));
    });
    m_runtime.registerClass(time.definition());
    m_engine.addSystem(*this);
    send(kHelperObject, "HandleGetCountryCode", m_facts.country);
}

UtilPluginStandin::~UtilPluginStandin() {
    if (overlay() == UtilOverlay::Consent) ConsentHold::formGone();
    m_engine.removeSystem(*this);
    m_runtime.unregisterClass(kGameUtil);
    m_runtime.unregisterClass(kTimeUtil);
}

void UtilPluginStandin::send(const char* object, const char* method, std::string text) {
    const double delay = std::string_view(method) == "HandleGetCountryCode" ? m_facts.countryAfterSeconds : 0;
    m_answers.post([object = std::string(object), method = std::string(method),
                    text = std::move(text)] { JavaRuntime::sendMessageToObject(object, method, text); },
                   delay);
}

void UtilPluginStandin::failMethod(std::string method) {
    const std::lock_guard lock(m_mutex);
    m_failing.push_back(std::move(method));
}

JavaValue UtilPluginStandin::dispatch(const std::string& method, const JavaArgs& args) {
    {
        const std::lock_guard lock(m_mutex);
        if (std::find(m_failing.begin(), m_failing.end(), method) != m_failing.end())
            throw JavaException(JavaException::kRuntime, "the plugin failed in " + method);
    }
    using T = JavaType;
    if (method == "isVn") {
        args.require(method, {T::Object});
        return m_facts.inVietnam;
    }
    if (method == "getDetectedCountryCode") {
        args.require(method, {T::Object});
        return m_facts.country;
    }
    if (method == "getCountryCode") {
        args.require(method, {T::Object, T::Boolean});
        return m_facts.country;
    }
    if (method == "getLanguageCode") {
        args.require(method, {T::Object});
        return m_facts.language;
    }
    if (method == "getAdsIdentify") {
        args.require(method, {T::Object});
        send(kHelperObject, "HandleGetAdsIdentify", m_facts.advertisingId);
        return {};
    }
    if (method == "isContainDeviceId") {
        args.require(method, {T::String});
        return false;
    }
    if (method == "vibrate") {
        args.require(method, {T::Object, T::Int, T::Int});
        const std::lock_guard lock(m_mutex);
        m_vibrations.emplace_back(args.get<int>(1), args.get<int>(2));
        return {};
    }
    if (method == "configAppOpenAd") {
        args.require(method, {T::Int, T::Int});
        const std::lock_guard lock(m_mutex);
        m_backgroundSeconds = args.get<int>(0);
        return {};
    }
    if (method == "loadAppOpenAd") {
        args.require(method, {T::String});
        const std::string unit = args.get<std::string>(0);
        const bool fill = m_facts.appOpenAdFill;
        {
            const std::lock_guard lock(m_mutex);
            m_appOpenUnit = unit;
        }
        send(kBridgeObject, "onAppOpenAdLoad", unit);
        m_answers.post(
            [this, unit, fill] {
                {
                    const std::lock_guard lock(m_mutex);
                    m_appOpenLoaded = fill;
                }
                JavaRuntime::sendMessageToObject(kBridgeObject, "onAppOpenAdLoadResult",
                                                 std::string(fill ? "1" : "0") + ";" + unit + ";Google AdMob");
            },
            0.5);
        return {};
    }
    if (method == "isAppOpenAdLoaded") {
        args.require(method, {});
        const std::lock_guard lock(m_mutex);
        return m_appOpenLoaded;
    }
    if (method == "showAppOpenAd") {
        args.require(method, {});
        StandinOutcome outcome{};
        {
            const std::lock_guard lock(m_mutex);
            if (!m_appOpenLoaded || m_overlay == UtilOverlay::AppOpenAd) return false;
            outcome = m_appOpen.next();
            if (outcome == StandinOutcome::Failure) return false;
            m_appOpenLoaded = false;
        }
        ConsentHold::showWhenClear(m_lifetime, [this, outcome] { showAppOpen(outcome); });
        return true;
    }
    if (method == "appReview") {
        args.require(method, {T::Object});
        const std::lock_guard lock(m_mutex);
        ++m_reviews;
        return {};
    }
    if (method == "ShowconsentCMP") {
        args.require(method, {T::Object, T::Boolean});
        m_answers.post([this] { onMain([this] { showConsent(); }); });
        return {};
    }
    if (method == "getFreeMem") {
        args.require(method, {T::Object});
        return m_facts.freeMemoryMB;
    }
    if (method == "setupEnviromentNotify") {
        args.require(method, {T::Object, T::String, T::String});
        return {};
    }
    if (method == "setupPushNotify") {
        args.require(method, {T::Object, T::String});
        const std::lock_guard lock(m_mutex);
        m_schedules.push_back(args.get<std::string>(1));
        return {};
    }
    if (method == "pushNoti") {
        args.require(method, {T::Object, T::String, T::String, T::Int});
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(m_schedules.size());
    }
    if (method == "cancelNoti") {
        args.require(method, {T::Object, T::String});
        return {};
    }
    if (method == "switchFlash") {
        args.require(method, {T::Object, T::Boolean});
        return {};
    }
    if (method == "ScreenInfo") {
        args.require(method, {T::Object});
        return {};
    }
    if (method == "cfCheckAdErr") {
        args.require(method, {T::Boolean});
        return {};
    }
    args.require(method, {}); // fixBannerBug, cbCheckAdErr
    return {};
}

void UtilPluginStandin::onMain(std::function<void()> work) {
    m_engine.dispatcher().post(Owner(m_lifetime), std::move(work));
}

void UtilPluginStandin::showAppOpen(StandinOutcome outcome) {
    std::string unit;
    {
        const std::lock_guard lock(m_mutex);
        m_overlay = UtilOverlay::AppOpenAd;
        unit = m_appOpenUnit;
        if (outcome == StandinOutcome::Skip)
            m_answers.post([this] { onMain([this] { closeAppOpen(); }); });
        else if (outcome != StandinOutcome::Silence)
            m_answers.post([this] { onMain([this] { m_overlays.showAdClose(); }); }, kAppOpenWatchSeconds);
    }
    Time::setHeld(true);
    m_overlays.showAd("admob", "app open", [this] { closeAppOpen(); });
    send(kBridgeObject, "onAppOpenAdImpression", unit);
    send(kBridgeObject, "onAppOpenAdPaidEvent", unit + ";Google AdMob;1;USD;2500");
}

void UtilPluginStandin::showConsent() {
    {
        const std::lock_guard lock(m_mutex);
        // The form shows once; later requests get no form and no answer.
        if (m_consentShown) return;
        m_consentShown = true;
        m_overlay = UtilOverlay::Consent;
    }
    ConsentHold::formOpened();
    JavaRuntime::sendMessageToObject(kBridgeObject, "AndroidCBOnShowCMP", "consent form shown");
    const StandinOutcome outcome = m_consent.next();
    m_overlays.showConsent(outcome != StandinOutcome::Silence, [this](bool accept) { answerConsent(accept); });
    if (outcome == StandinOutcome::Refusal)
        m_answers.post([this] { onMain([this] { answerConsent(false); }); }, kConsentAnswerSeconds);
}

void UtilPluginStandin::answerConsent(bool accept) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_overlay != UtilOverlay::Consent) return;
        m_overlay = UtilOverlay::None;
    }
    m_overlays.hide();
    JavaRuntime::sendMessageToObject(kBridgeObject, "AndroidCBCMP", accept ? std::string(kConsentString) : "");
    ConsentHold::formAnswered();
}

void UtilPluginStandin::pressConsent(bool accept) {
    answerConsent(accept);
}

void UtilPluginStandin::closeAd() {
    closeAppOpen();
}

void UtilPluginStandin::closeAppOpen() {
    std::string unit;
    {
        const std::lock_guard lock(m_mutex);
        if (m_overlay != UtilOverlay::AppOpenAd) return;
        m_overlay = UtilOverlay::None;
        unit = m_appOpenUnit;
    }
    m_overlays.hide();
    Time::setHeld(false);
    JavaRuntime::sendMessageToObject(kBridgeObject, "onAppOpenAdDismiss", unit + ";Google AdMob");
}

void UtilPluginStandin::input() {
    // The plugin asks for the resume ad itself when the app comes back after long enough in the background.
    const double now = m_engine.clock().monotonicSeconds();
    if (m_engine.paused()) {
        if (!m_pausedAt) m_pausedAt = now;
        return;
    }
    if (!m_pausedAt) return;
    const double away = now - *m_pausedAt;
    m_pausedAt.reset();
    int needed = 0;
    {
        const std::lock_guard lock(m_mutex);
        needed = m_backgroundSeconds;
    }
    if (away >= needed) send(kBridgeObject, "showOpenAd", "resume");
}

UtilOverlay UtilPluginStandin::overlay() const {
    const std::lock_guard lock(m_mutex);
    return m_overlay;
}

std::string UtilPluginStandin::overlayText() const {
    const std::lock_guard lock(m_mutex);
    switch (m_overlay) {
    case UtilOverlay::Consent: return "We care about your privacy";
    case UtilOverlay::AppOpenAd: return "Test ad\nadmob\napp open";
    case UtilOverlay::None: return "";
    }
    return "";
}

std::vector<std::string> UtilPluginStandin::schedules() const {
    const std::lock_guard lock(m_mutex);
    return m_schedules;
}

std::vector<std::pair<int, int>> UtilPluginStandin::vibrations() const {
    const std::lock_guard lock(m_mutex);
    return m_vibrations;
}

int UtilPluginStandin::reviewRequests() const {
    const std::lock_guard lock(m_mutex);
    return m_reviews;
}

} // namespace korvel

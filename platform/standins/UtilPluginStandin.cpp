/*
 * Registers two Java classes whose methods read the facts, record the call, or start an overlay.
 * Replies go through m_answers, and overlay work goes on from there to the main thread by onMain.
 * m_overlay says which overlay is up, and the closing paths check it so that each overlay is
 * closed and reported once. m_mutex guards the state shared with the Java calls; it is released
 * before messages are sent to the game, whose handlers may call the plugin again. ConsentHold
 * keeps an app-open ad back while the consent form is open.
 */
#include "platform/standins/UtilPluginStandin.h"

#include "platform/core/Time.h"
#include "platform/java/JavaException.h"
#include "platform/standins/ConsentHold.h"
#include "platform/standins/StandinClass.h"

#include <algorithm>

namespace korvel {

UtilPluginStandin::UtilPluginStandin(Engine& engine, JavaRuntime& runtime, AnswerQueue& answers, UtilPluginFacts facts)
    : m_engine(engine), m_runtime(runtime), m_answers(answers), m_facts(std::move(facts)) {
    StandinClass util(kGameUtil, m_log);
    addDeviceMethods(util);
    addAppOpenMethods(util);
    addNotificationMethods(util);
    addSilentMethods(util);
    m_runtime.registerClass(util.definition());
    StandinClass time(kTimeUtil, m_log);
    time.staticMethod("getTimeLocal", [this](const JavaArgs& args) {
        args.require("getTimeLocal", {JavaType::Object});
        return JavaValue(static_cast<std::int64_t>(m_engine.clock().unixMillis()));
    });
    m_runtime.registerClass(time.definition());
    // From here the engine drives input(), which watches for pauses; the destructor takes the
    // system out again.
    m_engine.addSystem(*this);
    send(kHelperObject, "HandleGetCountryCode", m_facts.country);
}

UtilPluginStandin::~UtilPluginStandin() {
    // The form goes away here without an answer, so ConsentHold is told that it is gone, not that
    // it was answered.
    if (overlay() == UtilOverlay::Consent) ConsentHold::formGone();
    m_engine.removeSystem(*this);
    m_runtime.unregisterClass(kGameUtil);
    m_runtime.unregisterClass(kTimeUtil);
}

// Only the country report waits, for countryAfterSeconds; other messages are posted with no delay
// but still go through the queue. The names are copied into strings because the work runs after
// this call has returned.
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

void UtilPluginStandin::method(StandinClass& util, const char* name, std::vector<JavaType> signature,
                               std::function<JavaValue(const JavaArgs&)> body) {
    util.staticMethod(name, [this, name = std::string(name), signature = std::move(signature),
                             body = std::move(body)](const JavaArgs& args) {
        {
            // The lock covers only this lookup. Many bodies lock m_mutex themselves, and
            // std::mutex must not be locked twice by one thread. Looking the name up on each call
            // lets failMethod take effect after registration.
            const std::lock_guard lock(m_mutex);
            if (std::find(m_failing.begin(), m_failing.end(), name) != m_failing.end())
                throw JavaException(JavaException::kRuntime, "the plugin failed in " + name);
        }
        // Reached only if the method is not set to fail, so a failing method throws its own error
        // even for wrong arguments.
        args.require(name, signature);
        return body(args);
    });
}

void UtilPluginStandin::addDeviceMethods(StandinClass& util) {
    using T = JavaType;
    method(util, "isVn", {T::Object}, [this](const JavaArgs&) { return JavaValue(m_facts.inVietnam); });
    method(util, "getDetectedCountryCode", {T::Object}, [this](const JavaArgs&) { return JavaValue(m_facts.country); });
    method(util, "getCountryCode", {T::Object, T::Boolean},
           [this](const JavaArgs&) { return JavaValue(m_facts.country); });
    method(util, "getLanguageCode", {T::Object}, [this](const JavaArgs&) { return JavaValue(m_facts.language); });
    // The call itself returns an empty value; the identifier follows as a message to the helper
    // object.
    method(util, "getAdsIdentify", {T::Object}, [this](const JavaArgs&) {
        send(kHelperObject, "HandleGetAdsIdentify", m_facts.advertisingId);
        return JavaValue();
    });
    method(util, "isContainDeviceId", {T::String}, [](const JavaArgs&) { return JavaValue(false); });
    method(util, "getFreeMem", {T::Object}, [this](const JavaArgs&) { return JavaValue(m_facts.freeMemoryMB); });
    method(util, "vibrate", {T::Object, T::Int, T::Int}, [this](const JavaArgs& args) {
        const std::lock_guard lock(m_mutex);
        // Argument 0 is the Java object, so the two numbers start at index 1.
        m_vibrations.emplace_back(args.get<int>(1), args.get<int>(2));
        return JavaValue();
    });
    method(util, "appReview", {T::Object}, [this](const JavaArgs&) {
        const std::lock_guard lock(m_mutex);
        ++m_reviews;
        return JavaValue();
    });
    method(util, "ShowconsentCMP", {T::Object, T::Boolean}, [this](const JavaArgs&) {
        // Two hops: the queue lets the Java call return first, then onMain moves the work to the
        // main thread, where the overlays must be used.
        m_answers.post([this] { onMain([this] { showConsent(); }); });
        return JavaValue();
    });
}

void UtilPluginStandin::addAppOpenMethods(StandinClass& util) {
    using T = JavaType;
    method(util, "configAppOpenAd", {T::Int, T::Int}, [this](const JavaArgs& args) {
        const std::lock_guard lock(m_mutex);
        // Only the first number is kept, as the seconds that input() compares with the time away;
        // the second is checked for its type and not used.
        m_backgroundSeconds = args.get<int>(0);
        return JavaValue();
    });
    method(util, "loadAppOpenAd", {T::String}, [this](const JavaArgs& args) {
        loadAppOpen(args.get<std::string>(0));
        return JavaValue();
    });
    method(util, "isAppOpenAdLoaded", {}, [this](const JavaArgs&) {
        const std::lock_guard lock(m_mutex);
        return JavaValue(m_appOpenLoaded);
    });
    method(util, "showAppOpenAd", {}, [this](const JavaArgs&) { return JavaValue(takeAppOpen()); });
}

void UtilPluginStandin::addNotificationMethods(StandinClass& util) {
    using T = JavaType;
    method(util, "setupPushNotify", {T::Object, T::String}, [this](const JavaArgs& args) {
        const std::lock_guard lock(m_mutex);
        m_schedules.push_back(args.get<std::string>(1));
        return JavaValue();
    });
    method(util, "pushNoti", {T::Object, T::String, T::String, T::Int}, [this](const JavaArgs&) {
        const std::lock_guard lock(m_mutex);
        // Answers how many schedules setupPushNotify has stored and adds none: after three setups
        // it returns 3.
        return JavaValue(static_cast<int>(m_schedules.size()));
    });
}

// What a phone's plugin does with these (the environment, flash, screen facts, banner and error checks) has no
// effect that a desktop shows: the calls are checked and logged, and answer nothing.
void UtilPluginStandin::addSilentMethods(StandinClass& util) {
    using T = JavaType;
    // These still go through method(), so wrong arguments throw and failMethod works on them too.
    const auto nothing = [](const JavaArgs&) { return JavaValue(); };
    method(util, "setupEnviromentNotify", {T::Object, T::String, T::String}, nothing);
    method(util, "cancelNoti", {T::Object, T::String}, nothing);
    method(util, "switchFlash", {T::Object, T::Boolean}, nothing);
    method(util, "ScreenInfo", {T::Object}, nothing);
    method(util, "cfCheckAdErr", {T::Boolean}, nothing);
    method(util, "fixBannerBug", {}, nothing);
    method(util, "cbCheckAdErr", {}, nothing);
}

void UtilPluginStandin::loadAppOpen(const std::string& unit) {
    const bool fill = m_facts.appOpenAdFill;
    {
        const std::lock_guard lock(m_mutex);
        // Stored at once, before the result is known, because the impression, payment and
        // dismissal messages later name this unit.
        m_appOpenUnit = unit;
    }
    send(kBridgeObject, "onAppOpenAdLoad", unit);
    m_answers.post(
        [this, unit, fill] {
            {
                const std::lock_guard lock(m_mutex);
                // Set before the result message, so a handler that asks for the ad straight away
                // finds it loaded. With a unit "a" and fill on, the message reads "1;a;Google
                // AdMob".
                m_appOpenLoaded = fill;
            }
            JavaRuntime::sendMessageToObject(kBridgeObject, "onAppOpenAdLoadResult",
                                             std::string(fill ? "1" : "0") + ";" + unit + ";Google AdMob");
        },
        0.5);
}

bool UtilPluginStandin::takeAppOpen() {
    StandinOutcome outcome{};
    {
        const std::lock_guard lock(m_mutex);
        // Checked before the script advances, so a request with nothing loaded, or with an ad
        // already up, uses up no scripted outcome.
        if (!m_appOpenLoaded || m_overlay == UtilOverlay::AppOpenAd) return false;
        outcome = m_appOpen.next();
        // Returns before the loaded flag is cleared, so the same ad can be asked for again after a
        // scripted failure.
        if (outcome == StandinOutcome::Failure) return false;
        m_appOpenLoaded = false;
    }
    // Called without the lock, since showAppOpen takes m_mutex itself. The true returned below
    // means that the ad was taken, not that it is on screen yet.
    ConsentHold::showWhenClear(m_lifetime, [this, outcome] { showAppOpen(outcome); });
    return true;
}

void UtilPluginStandin::onMain(std::function<void()> work) {
    m_engine.dispatcher().post(Owner(m_lifetime), std::move(work));
}

void UtilPluginStandin::showAppOpen(StandinOutcome outcome) {
    std::string unit;
    {
        const std::lock_guard lock(m_mutex);
        // Recorded before the closing work is posted, because closeAppOpen does nothing unless
        // this overlay is marked as up.
        m_overlay = UtilOverlay::AppOpenAd;
        unit = m_appOpenUnit;
        // Skip closes the ad through the queue with no delay, Silence posts nothing so no close
        // button appears, and other outcomes show the button after kAppOpenWatchSeconds.
        if (outcome == StandinOutcome::Skip)
            m_answers.post([this] { onMain([this] { closeAppOpen(); }); });
        else if (outcome != StandinOutcome::Silence)
            m_answers.post([this] { onMain([this] { m_overlays.showAdClose(); }); }, kAppOpenWatchSeconds);
    }
    // Game time stands still under the ad; closeAppOpen lets it run again.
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
    // Opened before the game hears of the form, so an app-open ad requested by its handler waits
    // for the answer.
    ConsentHold::formOpened();
    JavaRuntime::sendMessageToObject(kBridgeObject, "AndroidCBOnShowCMP", "consent form shown");
    const StandinOutcome outcome = m_consent.next();
    m_overlays.showConsent(outcome != StandinOutcome::Silence, [this](bool accept) { answerConsent(accept); });
    // The buttons are there in this case too. If the player answers within the delay,
    // answerConsent ignores this later refusal.
    if (outcome == StandinOutcome::Refusal)
        m_answers.post([this] { onMain([this] { answerConsent(false); }); }, kConsentAnswerSeconds);
}

// A button, pressConsent and the timed refusal all end here. The first one clears m_overlay under
// the lock, and later ones return without a second message.
void UtilPluginStandin::answerConsent(bool accept) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_overlay != UtilOverlay::Consent) return;
        m_overlay = UtilOverlay::None;
    }
    m_overlays.hide();
    JavaRuntime::sendMessageToObject(kBridgeObject, "AndroidCBCMP", accept ? std::string(kConsentString) : "");
    // Comes last, so the game has its consent answer before a waiting ad may show.
    ConsentHold::formAnswered();
}

// Goes past the drawn buttons, so it can answer even a form that was shown without any.
void UtilPluginStandin::pressConsent(bool accept) {
    answerConsent(accept);
}

// Works as soon as the ad is up, even before its close button shows.
void UtilPluginStandin::closeAd() {
    closeAppOpen();
}

void UtilPluginStandin::closeAppOpen() {
    std::string unit;
    {
        const std::lock_guard lock(m_mutex);
        if (m_overlay != UtilOverlay::AppOpenAd) return;
        m_overlay = UtilOverlay::None;
        // Copied under the lock, since a new load may replace the unit while the message is being
        // sent.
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
        // Only the first paused frame sets the start; later ones must not move it, or the time
        // away would shrink to almost nothing.
        if (!m_pausedAt) m_pausedAt = now;
        return;
    }
    if (!m_pausedAt) return;
    const double away = now - *m_pausedAt;
    // Cleared so that one pause gives at most one request.
    m_pausedAt.reset();
    int needed = 0;
    {
        const std::lock_guard lock(m_mutex);
        needed = m_backgroundSeconds;
    }
    // With 30 configured, a pause from 100 to 130 sends the request and one to 129 does not. Until
    // configAppOpenAd is called the limit is 0, so any pause sends it.
    if (away >= needed) send(kBridgeObject, "showOpenAd", "resume");
}

UtilOverlay UtilPluginStandin::overlay() const {
    // Takes m_mutex, so it must not be called by code that already holds it.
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
    // Reached only for a value outside the enum, as each named case returns above.
    return "";
}

std::vector<std::string> UtilPluginStandin::schedules() const {
    const std::lock_guard lock(m_mutex);
    // Returns a copy made under the lock, so the caller can read it while Java calls add more.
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

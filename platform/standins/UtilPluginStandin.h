#pragma once
// Plays the makers' Java utility plugin ("korvel.plugin.util.GameUtil" and "korvel.plugin.util.TimeUtil") on a
// desktop: device facts from the settings, a consent form shown once, an app-open "Test ad", and a record of the
// notifications, vibrations and review requests it was asked for. It answers later, never inside the call, and
// sends by itself what a phone's plugin sends unasked: the detected country, and an app-open request after time in
// the background.

#include "platform/core/Clock.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/Engine.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/CallLog.h"
#include "platform/standins/StandinClass.h"
#include "platform/standins/StandinScript.h"
#include "platform/standins/UtilPluginOverlays.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

/// What the plugin tells of the device; the app reads it from the settings.
struct UtilPluginFacts {
    std::string country = "us";
    std::string language = "en";
    int inVietnam = 0;
    std::string advertisingId = "5c1d3f9e-7a2b-4c8d-9e0f-1a2b3c4d5e6f";
    int freeMemoryMB = 2048;
    bool appOpenAdFill = true;
    /// Seconds after the start at which the plugin reports the detected country.
    double countryAfterSeconds = 1.5;
};

/// What is on screen of the plugin's own: nothing, the consent form, or the app-open test ad.
enum class UtilOverlay { None, Consent, AppOpenAd };

class UtilPluginStandin final : public FrameSystem {
public:
    static constexpr const char* kGameUtil = "korvel.plugin.util.GameUtil";
    static constexpr const char* kTimeUtil = "korvel.plugin.util.TimeUtil";
    static constexpr const char* kHelperObject = "GameHelper";
    static constexpr const char* kBridgeObject = "GameAdsHelperBridge";
    /// The consent string a player who agrees gives.
    static constexpr const char* kConsentString = "CQFx2gAQFx2gAAGABCENBJFsAP_gAEPgAAqIKlgB7C5EQSFCyD5_AAAA";
    /// How long a patient player watches the app-open ad before closing it.
    static constexpr double kAppOpenWatchSeconds = 3;
    static constexpr double kConsentAnswerSeconds = 1;

    /// Registers both classes and schedules the country report. Main thread; the engine, runtime and answers must
    /// outlive it.
    UtilPluginStandin(Engine& engine, JavaRuntime& runtime, AnswerQueue& answers, UtilPluginFacts facts);
    ~UtilPluginStandin() override;
    UtilPluginStandin(const UtilPluginStandin&) = delete;
    UtilPluginStandin& operator=(const UtilPluginStandin&) = delete;

    /// Fill and Click wait for the player's choice on the form, Refusal refuses by itself (an empty consent string)
    /// after a moment, Silence shows a form that is never answered.
    StandinScript& consent() { return m_consent; }
    /// Fill shows the app-open ad when asked (once the consent form is answered, if it is open), with its close
    /// button once it has played; Skip closes it by itself at once; Silence never offers to close; Failure does not
    /// show.
    StandinScript& appOpen() { return m_appOpen; }
    CallLog& calls() { return m_log; }

    [[nodiscard]] UtilOverlay overlay() const;
    /// The overlay's label, "Test ad" with the network and placement for an ad.
    [[nodiscard]] std::string overlayText() const;
    /// The notification schedules handed over, as the plugin keeps them.
    [[nodiscard]] std::vector<std::string> schedules() const;
    /// Each vibration as (amplitude, milliseconds).
    [[nodiscard]] std::vector<std::pair<int, int>> vibrations() const;
    [[nodiscard]] int reviewRequests() const;

    /// What a tap on the form's Accept or Refuse does, and on the ad's close button.
    void pressConsent(bool accept);
    void closeAd();

    /// A stand-in that fails: every call of that method throws, as a broken plugin would.
    void failMethod(std::string method);

    void input() override;

private:
    /// Adds a method to the class: it throws as a broken plugin would once failMethod named it, checks its arguments
    /// against the signature, and then runs its body.
    void method(StandinClass& util, const char* name, std::vector<JavaType> signature,
                std::function<JavaValue(const JavaArgs&)> body);
    void addDeviceMethods(StandinClass& util);
    void addAppOpenMethods(StandinClass& util);
    void addNotificationMethods(StandinClass& util);
    void addSilentMethods(StandinClass& util);
    /// Keeps the unit and answers its load after a moment, filled or not as the facts say.
    void loadAppOpen(const std::string& unit);
    /// Takes the loaded app-open ad for showing once the consent form is out of the way; false when none is loaded,
    /// one shows already, or the script says this show fails.
    bool takeAppOpen();
    void send(const char* object, const char* method, std::string text);
    /// Draws the app-open ad that was taken, and reports its impression.
    void showAppOpen(StandinOutcome outcome);
    void showConsent();
    void answerConsent(bool accept);
    void closeAppOpen();
    /// Runs work on the main thread at the next drain, while the stand-in lives.
    void onMain(std::function<void()> work);

    Engine& m_engine;
    JavaRuntime& m_runtime;
    AnswerQueue& m_answers;
    const UtilPluginFacts m_facts;
    CallLog m_log;
    StandinScript m_consent;
    StandinScript m_appOpen;

    mutable std::mutex m_mutex;
    UtilOverlay m_overlay = UtilOverlay::None;
    bool m_consentShown = false;
    bool m_appOpenLoaded = false;
    std::string m_appOpenUnit;
    int m_backgroundSeconds = 0;
    std::optional<double> m_pausedAt;
    std::vector<std::string> m_schedules;
    std::vector<std::pair<int, int>> m_vibrations;
    int m_reviews = 0;
    std::vector<std::string> m_failing;
    Tracked m_lifetime;            // owns the work it hands to the main thread
    UtilPluginOverlays m_overlays; // main thread only
};

} // namespace korvel

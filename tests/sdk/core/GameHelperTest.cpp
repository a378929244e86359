/*
 * Runs the device services against a scripted plugin: vibration, consent, country and advertising
 * id, and the app-open ads at first open and on resume. The cases follow one pattern: script prefs
 * or failures, call build(), let frames pass so that the plugin's answers arrive, then read the
 * helper, the prefs and the recorded calls. Scripting comes before build() where the creation or
 * the first frame is under test, because these already call the plugin. The ad cases answer the
 * consent form before they ask for an ad.
 */
#include "sdk/core/GameHelper.h"

#include "platform/core/Time.h"
#include "platform/standins/OverlayAnswer.h"
#include "tests/sdk/core/DeviceServicesFixture.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using DeviceServices = testing::DeviceServicesFixture;

/// A lower-tier interstitial that always shows.
class ShowingAdapter : public AdsBase {
public:
    bool showFull(const std::string& placement, float, bool, AdCallBack cb) override {
        shown.push_back(placement);
        // Keeps the latest callback only, so that a test can report the close at a moment of its
        // choosing.
        callback = std::move(cb);
        return true;
    }
    std::vector<std::string> shown;
    AdCallBack callback;
};

TEST_F(DeviceServices, VibrationsFollowTheirTableUnlessSwitchedOff) {
    build();
    const struct {
        int type;
        std::pair<int, int> sent;
    } cases[] = {{0, {100, 200}}, {1, {-1, 70}}, {4, {70, 40}}, {6, {100, 70}},
                 {7, {60, 35}},   {9, {60, 35}}, {-1, {60, 35}}};
    // Types 7, 9 and -1 all send 60 and 35, so a value below the enum's range still vibrates.
    for (const auto& [type, sent] : cases) {
        GameHelper::Instance->Vibrate(static_cast<Type_vibreate>(type));
        ASSERT_FALSE(plugin.vibrations().empty());
        EXPECT_EQ(plugin.vibrations().back(), sent) << type;
    }
    GameHelper::ChangeSettingVibrate(false);
    GameHelper::Instance->Vibrate(Type_vibreate::Vib_Max);
    // The count still equals the number of rows, which shows that the switched-off call sent
    // nothing.
    EXPECT_EQ(plugin.vibrations().size(), std::size(cases));
    plugin.failMethod("vibrate");
    // The switch must be on again, or the call would end before it reaches the failing plugin
    // method and prove nothing.
    GameHelper::ChangeSettingVibrate(true);
    EXPECT_NO_THROW(GameHelper::Instance->Vibrate(Type_vibreate::Vib_Max));
    plugin.failMethod("appReview");
    EXPECT_FALSE(GameHelper::Instance->appReview());
}

TEST_F(DeviceServices, TheConsentFormShowsOnceAndItsAnswerReachesTheSubscribers) {
    auto& consent = consentEvents();
    build();
    frame();
    EXPECT_TRUE(consent.empty()); // the plugin answers later
    frames(2);
    ASSERT_EQ(plugin.overlay(), UtilOverlay::Consent);
    ASSERT_TRUE(Object::find(kPatientAnswer));
    plugin.pressConsent(true);
    frames(2);
    EXPECT_EQ(plugin.overlay(), UtilOverlay::None);
    // The first event carries 0 and the second 1 with the consent string. After that mem_show_CMP
    // is 1, so a further showCMP() returns false and reports 0 without opening the form.
    ASSERT_EQ(consent.size(), 2u);
    EXPECT_EQ(consent[0].first, 0);
    EXPECT_EQ(consent[1], (std::pair<int, std::string>{1, UtilPluginStandin::kConsentString}));
    EXPECT_EQ(prefs.getInt("mem_show_CMP", 0), 1);
    EXPECT_FALSE(GameHelper::showCMP());
    EXPECT_EQ(consent.back(), (std::pair<int, std::string>{0, "0"}));
}

TEST_F(DeviceServices, ARefusedConsentSendsAnEmptyString) {
    auto& consent = consentEvents();
    plugin.consent().push(StandinOutcome::Refusal);
    build();
    runFor(1.5);
    ASSERT_EQ(consent.size(), 2u);
    // A refusal reports code 1 just like an acceptance; the text is what tells them apart.
    EXPECT_EQ(consent[1], (std::pair<int, std::string>{1, ""}));
}

TEST_F(DeviceServices, CountryAndAdvertisingIdArriveAsMessagesAndAreStored) {
    prefs.setString("key_ads_identify", "00000000-0000-0000-0000-000000000000");
    build();
    GameHelper& helper = *GameHelper::Instance;
    EXPECT_EQ(helper.AdsIdentify, ""); // a zeroed id counts as none
    EXPECT_EQ(helper.languageCode, "en");
    frame();
    EXPECT_EQ(helper.countryCode, "us"); // detected at the first start, not stored yet
    EXPECT_EQ(prefs.getString("mem_countryCode", "none"), "none");
    EXPECT_EQ(prefs.getInt("mem_dt_iam", 3), 0);
    EXPECT_TRUE(sentEvent("check_isvna2us_0"));
    runFor(2);
    EXPECT_EQ(prefs.getString("mem_countryCode", ""), "us");
    EXPECT_EQ(helper.AdsIdentify, UtilPluginFacts{}.advertisingId);
    EXPECT_EQ(prefs.getString("key_ads_identify", ""), UtilPluginFacts{}.advertisingId);
    // The code is lower-cased before it is kept and stored, and it replaces the "us" found
    // earlier.
    helper.HandleGetCountryCode("VN");
    EXPECT_EQ(helper.countryCode, "vn");
    EXPECT_EQ(prefs.getString("mem_countryCode", ""), "vn");
}

TEST_F(DeviceServices, APluginThatThrowsEndsOnlyThatStep) {
    plugin.failMethod("isVn");
    build();
    bool queued = false;
    // Queued before the frame in which the helper's step throws, so that its running proves the
    // callback queue is still served.
    AdsProcessCB::Enqueue([&] { queued = true; });
    frame();
    EXPECT_EQ(log.count(LogLevel::Exception), 1);
    EXPECT_EQ(GameHelper::Instance->countryCode, "us");    // what came before the failure stays
    EXPECT_EQ(plugin.calls().count("getAdsIdentify"), 0u); // what came after it did not run
    EXPECT_TRUE(queued);
    EXPECT_TRUE(SDKManager::Instance->isCallShowSplash); // other objects started as usual
}

TEST_F(DeviceServices, CreationEndsByReadyingTheLocalisation) {
    build();
    EXPECT_TRUE(logged("korvelsdk: mutil lang initRes 0"));
}

TEST_F(DeviceServices, AFailedLanguageRequestKeepsTheStoredLanguageAndSkipsTheRestOfTheCreation) {
    prefs.setString("mem_languageCode", "fr");
    plugin.failMethod("getLanguageCode");
    build();
    EXPECT_EQ(GameHelper::Instance->languageCode, "fr");
    EXPECT_EQ(prefs.getString("mem_languageCode", ""), "fr");
    // This line marks the end of the creation in the case above; its absence shows that the
    // failure cut the creation short there.
    EXPECT_FALSE(logged("korvelsdk: mutil lang initRes 0"));
}

TEST_F(DeviceServices, AFirstOpenAppOpenAdLiftsTheBlockingOverlay) {
    build();
    GameHelper::Instance->loadAppOpenAd();
    frames(2);
    // The consent form occupies the plugin's overlay until it is answered, so the answer comes
    // before the ad is asked for.
    plugin.pressConsent(true);
    runFor(1);
    GameHelper::Instance->isAlowShowAppOpenAd = true;
    // An overlay up and time stopped are what the game looks like while it waits for the
    // first-open ad. Showing the ad removes the overlay, but time starts again only when the ad is
    // closed.
    overlay->setActive(true);
    Time::setTimeScale(0);
    EXPECT_TRUE(SDKManager::Instance->doShowFirst(false, false));
    EXPECT_EQ(plugin.overlay(), UtilOverlay::AppOpenAd);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(SDKManager::Instance->flagTimeScale, 1);
    runFor(UtilPluginStandin::kAppOpenWatchSeconds + 0.5);
    ASSERT_TRUE(Object::find(kPatientAnswer)); // it may be closed once it has played
    plugin.closeAd();
    frames(2);
    EXPECT_EQ(plugin.overlay(), UtilOverlay::None);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(SDKManager::Instance->flagTimeScale, 0);
}

TEST_F(DeviceServices, AShownLowerTierInterstitialIsTheFirstOpenAd) {
    build();
    auto& lower = spawn<ShowingAdapter>("Lower");
    AdsHelper::Instance->setAdapter(AdsHelper::AdapterSlot::AdmobMyLower, &lower);
    GameHelper::Instance->loadAppOpenAd();
    frames(2);
    plugin.pressConsent(true);
    runFor(1);
    // This count must not move below: once the lower tier has shown its interstitial, the plugin
    // is not asked for an app-open ad.
    const auto appOpenShows = plugin.calls().count("showAppOpenAd");
    for (int flag : {1, 2}) {
        // Permission is given anew for each flag, so that the second round does not depend on what
        // the first one left behind.
        GameHelper::Instance->isAlowShowAppOpenAd = true;
        EXPECT_TRUE(GameHelper::Instance->showAppOpenAdFirst(flag, false)) << flag;
        EXPECT_EQ(plugin.calls().count("showAppOpenAd"), appOpenShows) << flag;
    }
    EXPECT_EQ(lower.shown, (std::vector<std::string>{"full_splash", "full_splash"}));
    overlay->setActive(true);
    Time::setTimeScale(0);
    // The close, not the show, lifts the overlay and restarts time. The adapter holds the callback
    // of the second show here, as it overwrote the first.
    lower.callback(AD_State::AD_CLOSE);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(DeviceServices, AVetoRefusesOneFirstOpenAdAndIsLifted) {
    build();
    frames(2);
    GameHelper& helper = *GameHelper::Instance;
    helper.isAlowShowAppOpenAd = false;
    EXPECT_FALSE(helper.showAppOpenAdFirst(4, false));
    EXPECT_TRUE(helper.isAlowShowAppOpenAd);
    // The veto has just been lifted, so the next refusal can come only from the absent mediation.
    AdsHelper::forgetCurrent();
    EXPECT_FALSE(helper.showAppOpenAdFirst(4, false)); // no mediation object: no first-open ad
}

TEST_F(DeviceServices, TheResumeAdFollowsTimeInTheBackground) {
    build();
    AdsHelper::Instance->editConfig().OpenAdShowtype = 0;
    AdsHelper::Instance->editConfig().OpenAdTimeBg = 5; // the mediation hands it to the plugin when it starts
    GameHelper::Instance->configAppOpenAd(5);
    GameHelper::Instance->loadAppOpenAd();
    frames(2);
    plugin.pressConsent(false);
    runFor(1);
    // With a background limit of 5 seconds, 2 seconds away is too short, 6 seconds under a veto is
    // refused, and 6 seconds with permission shows the ad. The showing row has to stay last,
    // because its ad remains open for the checks after the loop.
    const struct {
        double away;
        bool permission;
        bool shows;
    } cases[] = {{2, true, false}, {6, false, false}, {6, true, true}};
    for (const auto& [away, permission, shows] : cases) {
        GameHelper::Instance->isAlowShowAppOpenAd = permission;
        engine.setPaused(true);
        runFor(away);
        engine.setPaused(false);
        frames(3);
        EXPECT_EQ(plugin.overlay() == UtilOverlay::AppOpenAd, shows) << away << " " << permission;
        EXPECT_TRUE(GameHelper::Instance->isAlowShowAppOpenAd); // one veto refuses one resume
    }
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Time::held());
    plugin.closeAd();
    frames(2);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Time::held());
}

} // namespace
} // namespace korvel

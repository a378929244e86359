#include "platform/standins/AdmobPluginStandin.h"
#include "platform/core/Time.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/Component.h"
#include "platform/standins/OverlayAnswer.h"
#include "platform/standins/UtilPluginStandin.h"
#include "platform/ui/Button.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvel {
namespace {

/// Hears the plugin's listener calls, as method names with the ad-type code.
class Listener final : public JavaProxy {
public:
    Listener() : JavaProxy("korvel.plugin.myads.adsmob.IFAdsAdmobMy") {}
    // Disconnects while this class is still whole. By the time the base destructor runs, heard and
    // this override of invoke are gone.
    ~Listener() override { disconnect(); }
    JavaValue invoke(std::string_view method, const JavaArgs& args) override {
        heard.push_back(std::string(method) + " " + args.at(0).text());
        return {};
    }
    std::vector<std::string> heard;
};

class AdmobPluginDrawn : public testing::EngineFixture {
protected:
    // Members are built from top to bottom and destroyed in reverse. The runtime, queue and log
    // come before the plugin that is given them, and ads is made last, after the listener passed
    // to it.
    JavaRuntime java{engine.dispatcher()};
    AnswerQueue answers{engine, AnswerQueue::Where::MainThread};
    CallLog log;
    AdmobPluginStandin plugin{engine.dispatcher(), java, answers, log, {.fill = true, .draw = true}};
    Listener listener;
    JavaObject ads = JavaClass(AdmobPluginStandin::kClassName).newObject(JavaRuntime::currentActivity(), listener);

    void loadGift() {
        ads.call("loadGift", std::string("gift_default"), std::string("ca-app-pub-1/1"));
        // Gives the load time to finish and report. Those reports are then dropped, so the first
        // line a test finds comes from the show.
        frames(2);
        listener.heard.clear();
    }
};

TEST_F(AdmobPluginDrawn, ARewardedAdHoldsTheGameAndPaysOnlyWhenWatchedToItsEnd) {
    const struct {
        double watch;
        bool patient;
        std::vector<std::string> ending;
    } cases[] = {
        {0.5, false, {"onDismissed 5"}},
        {2.5, true, {"onRewarded 5", "onDismissed 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watch);
        loadGift();
        ASSERT_TRUE(ads.call<bool>("showGift", std::string("gift_default")));
        // No frame has run since showGift, so the hold must begin within the call itself.
        EXPECT_TRUE(Time::held());
        EXPECT_TRUE(Object::find("StandinTestAd"));
        // The ad's own clock has to run on although game time is held, or it would never count as
        // played.
        runFor(c.watch);
        const auto patientButton = Object::find(kPatientAnswer);
        EXPECT_EQ(patientButton && patientButton->activeInHierarchy(), c.patient) << "shown once the ad has played";
        ASSERT_TRUE(plugin.closeAd(c.patient));
        frames(2);
        EXPECT_FALSE(Time::held());
        // Compares only the tail, because other reports can come between the show and the end.
        // With two expected lines it takes the last two.
        std::vector<std::string> ending(listener.heard.end() - static_cast<long>(c.ending.size()),
                                        listener.heard.end());
        EXPECT_EQ(ending, c.ending);
        EXPECT_EQ(listener.heard.front(), "onShowed 5");
    }
}

TEST_F(AdmobPluginDrawn, AFullScreenAdHasOneCloseControlThatPaysOnceTheAdHasPlayed) {
    const struct {
        double watch;
        std::string_view name;
        std::vector<std::string> ending;
    } cases[] = {
        {0.5, "CloseAd", {"onDismissed 5"}},
        {2.5, kPatientAnswer, {"onRewarded 5", "onDismissed 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watch);
        loadGift();
        ASSERT_TRUE(ads.call<bool>("showGift", std::string("gift_default")));
        runFor(c.watch);
        const auto ad = Object::find("StandinTestAd");
        ASSERT_TRUE(ad);
        const auto buttons = ad->getAllInChildren<Button>();
        // The early close control is replaced, not joined by another: the ad has one button at
        // either moment, and only its name tells which case applies.
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->object().name(), c.name);
        buttons[0]->click();
        frames(2);
        EXPECT_FALSE(Object::find("StandinTestAd"));
        EXPECT_FALSE(Time::held());
        std::vector<std::string> ending(listener.heard.end() - static_cast<long>(c.ending.size()),
                                        listener.heard.end());
        EXPECT_EQ(ending, c.ending);
        // The tail alone would miss a reward reported earlier, so the whole list is counted: one
        // when the expected ending has two lines, otherwise none.
        EXPECT_EQ(std::count(listener.heard.begin(), listener.heard.end(), "onRewarded 5"),
                  c.ending.size() == 2 ? 1 : 0);
    }
}

TEST_F(AdmobPluginDrawn, ABannerAskedForBeforeItLoadedAppearsOnceItHas) {
    // Returns false because nothing is loaded yet, but the request is remembered: the load below
    // makes the banner appear without a second show.
    EXPECT_FALSE(ads.call<bool>("showBanner", std::string("bn_default"), 1, -2, 0, 0, false, 0.0f));
    ads.call("loadBanner", std::string("bn_default"), std::string("ca-app-pub-1/2"), false);
    frames(3);
    EXPECT_TRUE(Object::find("StandinTestBanner"));
    ads.call("hideBanner");
    frames(1);
    EXPECT_FALSE(Object::find("StandinTestBanner"));
    EXPECT_NE(std::find(listener.heard.begin(), listener.heard.end(), "onLoaded 0"), listener.heard.end());
}

// No ad shows over or under the consent form: a full-screen ad asked for while it is open is taken, and appears with
// its reports once the form is answered.
class ConsentOpen : public testing::EngineFixture {
protected:
    // The body runs after all the members declared below are initialised, so util and the plugins
    // can be used here. It leaves every test with the form open.
    ConsentOpen() {
        auto& bridge = Object::create(UtilPluginStandin::kBridgeObject)->add<Component>();
        bridge.onMessage("onAppOpenAdImpression", [this](const std::string&) { ++appOpenImpressions; });
        util.callStatic("ShowconsentCMP", JavaRuntime::currentActivity(), false);
        frames(2);
    }
    [[nodiscard]] bool heard(const std::string& line) const {
        return std::find(listener.heard.begin(), listener.heard.end(), line) != listener.heard.end();
    }

    JavaRuntime java{engine.dispatcher()};
    AnswerQueue answers{engine, AnswerQueue::Where::MainThread};
    CallLog log;
    UtilPluginStandin plugin{engine, java, answers, UtilPluginFacts{}};
    // Is given the runtime and the queue but not the other plugin, and still has to keep its ads
    // back while that plugin's form is open.
    AdmobPluginStandin admob{engine.dispatcher(), java, answers, log, {.fill = true, .draw = true}};
    Listener listener;
    JavaObject ads = JavaClass(AdmobPluginStandin::kClassName).newObject(JavaRuntime::currentActivity(), listener);
    JavaClass util{UtilPluginStandin::kGameUtil};
    int appOpenImpressions = 0;
};

TEST_F(ConsentOpen, AFullScreenAdAskedMeanwhileAppearsOnceTheFormIsAnswered) {
    ASSERT_EQ(plugin.overlay(), UtilOverlay::Consent);
    ads.call("loadFull", std::string("full_splash"), std::string("ca-app-pub-1/1"));
    frames(2);
    ASSERT_TRUE(ads.call<bool>("showFull", std::string("full_splash"))) << "the show is taken";
    // The first show used up the loaded ad, although nothing is on screen yet.
    EXPECT_FALSE(ads.call<bool>("showFull", std::string("full_splash"))) << "and the ad with it";
    // Longer than the 2.5 s that plays an ad through in the tests above, so an ad running unseen
    // would have left a report by now.
    runFor(3);
    EXPECT_FALSE(Object::find("StandinTestAd"));
    EXPECT_FALSE(Time::held());
    EXPECT_FALSE(heard("onShowed 4"));
    plugin.pressConsent(true);
    frames(2);
    EXPECT_TRUE(Object::find("StandinTestAd"));
    EXPECT_TRUE(Time::held());
    EXPECT_TRUE(heard("onShowed 4"));
    EXPECT_TRUE(heard("onImpresstion 4"));
    ASSERT_TRUE(admob.closeAd(true));
    frames(2);
    EXPECT_TRUE(heard("onDismissed 4"));
}

TEST_F(ConsentOpen, ThePluginsOwnAppOpenAdWaitsForTheFormToo) {
    util.callStatic("loadAppOpenAd", std::string("ca-app-pub-1/7"));
    runFor(1);
    // As with the full-screen ad, true means the show was accepted, not that the ad is visible.
    ASSERT_TRUE(util.callStatic<bool>("showAppOpenAd"));
    runFor(1);
    EXPECT_EQ(plugin.overlay(), UtilOverlay::Consent);
    EXPECT_EQ(appOpenImpressions, 0);
    // Refuses where the test above accepts; either answer closes the form and lets the waiting ad
    // through.
    plugin.pressConsent(false);
    frames(2);
    EXPECT_EQ(plugin.overlay(), UtilOverlay::AppOpenAd);
    EXPECT_EQ(appOpenImpressions, 1);
    plugin.closeAd();
    EXPECT_FALSE(Time::held());
}

} // namespace
} // namespace korvel

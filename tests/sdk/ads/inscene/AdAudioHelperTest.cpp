#include "sdk/ads/inscene/AdAudioHelper.h"

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ads/inscene/AudiomobAd.h"
#include "sdk/ads/inscene/OdeeoAd.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/SdkUtil.h"
#include "tests/sdk/ads/inscene/InSceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel::testing {
namespace {

/// A provider that counts its shows and may refuse.
class CountingAudio final : public BaseAdAudio {
public:
    int shows = 0;
    bool willing = true;
    void onAwake() override {}
    void onStartAd() override {}
    void onShowCmpNative() override {}
    void onCMPOK(const std::string&) override {}
    void onUpdateAd() override {}
    BaseAdAudio* show(int, int, int) override { return ++shows, this; }
    BaseAdAudio* show(Canvas*, RectTransform*) override { return ++shows, this; }
    BaseAdAudio* updatePos(Canvas*, RectTransform*) override { return this; }
    void hideAds() override {}
    void close() override {}
    bool isShow() override { return willing; }
};

class AdAudio : public InSceneFixture {
protected:
    // Set the providers' typeAdAudio before this call, since the rotation lists name providers by
    // that number and the manager starts in here. The holder stays inactive until listAdRes is
    // filled, so the manager does not wake to an empty list.
    template <class A, class B>
    AdAudioHelper& managerOver(A& first, B& second) {
        const Handle<Object> holder = Object::create("AdAudioHelper", root);
        holder->setActive(false);
        auto& made = holder->add<AdAudioHelper>();
        made.listAdRes = {Handle<BaseAdAudio>(&first), Handle<BaseAdAudio>(&second)};
        holder->setActive(true);
        frames(2);
        return made;
    }

    Handle<Object> hud = [] {
        const Handle<Object> canvasObject = Object::create("Hud");
        canvasObject->add<Canvas>();
        return canvasObject;
    }();
    // Must stay below hud: members are initialised in declaration order, and the slot is made
    // under the HUD object.
    RectTransform& slot = makeUiObject("posAdAu", hud, {160, 160});
    Canvas* cv() { return hud->get<Canvas>(); }
};

// With the second provider unwilling, 0,1,0 gives entry 0, then skips entry 1 for entry 2, then
// wraps to entry 0: three times odeeo. A list without a number falls back to both providers in
// order, whereas one that names an unregistered type gives null.
TEST_F(AdAudio, RotationWalksTheListAndSkipsUnwillingProviders) {
    auto& odeeo = Object::create("O", root)->add<CountingAudio>();
    auto& mob = Object::create("M", root)->add<CountingAudio>();
    mob.typeAdAudio = AdAudioType::Audiomob;
    auto& manager = managerOver(odeeo, mob);
    const struct {
        const char* list;
        bool mobWilling;
        std::vector<BaseAdAudio*> picks;
    } cases[] = {
        {"0,1,0", true, {&odeeo, &mob, &odeeo, &odeeo, &mob, &odeeo}},
        {"0,1,0", false, {&odeeo, &odeeo, &odeeo}},
        {",,", true, {&odeeo, &mob}},
        {"7,x", true, {nullptr}},
    };
    for (const auto& c : cases) {
        // One manager serves the whole table, so the place left by the previous row must be
        // cleared.
        manager.idxShow = 0;
        manager.initListAdAu(c.list);
        mob.willing = c.mobWilling;
        for (BaseAdAudio* expected : c.picks) EXPECT_EQ(manager.getAd(), expected) << c.list;
    }
}

// The interstitial count must exceed cofull, so 2 against 2 is refused and 3 plays. The pause is
// in seconds and opens at equality, 90 against 90. The last row guards the conversion to
// milliseconds: 2'000'000'000 * 1000 would wrap in 32 bits to -1454759936, and any elapsed time
// would pass.
TEST_F(AdAudio, TheTimeCountAndSwitchGatesHold) {
    auto& odeeo = Object::create("O", root)->add<CountingAudio>();
    auto& mob = Object::create("M", root)->add<CountingAudio>();
    mob.typeAdAudio = AdAudioType::Audiomob;
    auto& manager = managerOver(odeeo, mob);
    const struct {
        int interstitials;
        int cofull;
        int enable;
        double secondsSinceLast; // below 0: none this run
        int deltaSetting;
        bool plays;
    } cases[] = {
        {0, 0, 1, -1, 90, false}, {1, 0, 1, -1, 90, true},
        {2, 2, 1, -1, 90, false}, {3, 2, 1, -1, 90, true},
        {1, 0, 0, -1, 90, false}, {1, 0, 1, 60, 90, false},
        {1, 0, 1, 90, 90, true},  {1, 0, 1, 1e6, 2'000'000'000, false},
    };
    for (const auto& c : cases) {
        prefs.setInt("count_full_4_point", c.interstitials);
        prefs.setInt("cf_adaudio_cofull", c.cofull);
        prefs.setInt("cf_adaudio_enable", c.enable);
        prefs.setInt("cf_adaudio_deltatime", c.deltaSetting);
        manager.tShowAd = c.secondsSinceLast < 0
                              ? 0
                              : SdkUtil::CurrentTimeMilis() - static_cast<std::int64_t>(c.secondsSinceLast * 1000);
        const int before = odeeo.shows + mob.shows;
        AdAudioHelper::show(cv(), &slot);
        EXPECT_EQ(odeeo.shows + mob.shows - before, c.plays ? 1 : 0)
            << c.interstitials << " " << c.cofull << " " << c.enable << " " << c.secondsSinceLast;
    }
}

TEST_F(AdAudio, EachProviderPlaysInTurnThroughItsClient) {
    auto& odeeo = Object::create("OdeeoAd", root)->add<OdeeoAd>();
    const Handle<Object> mobCanvas = Object::create("AudiomobCanvas", root);
    mobCanvas->add<Canvas>();
    auto& mob = Object::create("AudiomobAd", mobCanvas)->add<AudiomobAd>();
    mob.typeAdAudio = AdAudioType::Audiomob;
    mob.mediumRectangleBanner = &makeUiObject("MediumRectangleBanner", mobCanvas, {300, 250});
    auto& manager = managerOver(odeeo, mob);
    prefs.setInt("count_full_4_point", 1);
    ASSERT_TRUE(odeeo.isInit) << "initialised when the manager started";

    AdAudioHelper::show(cv(), &slot);
    EXPECT_EQ(odeeo.stateShowAd, 1) << "the icon is made and waits for an ad";
    frames(2);
    EXPECT_EQ(odeeo.stateShowAd, 2) << "available after the icon exists: it shows";
    EXPECT_GT(manager.tShowAd, 0) << "the start renews the time gate";

    // Reopens the time gate that the first show has just closed; otherwise the second request
    // would be refused.
    manager.tShowAd = 0;
    AdAudioHelper::show(cv(), &slot);
    EXPECT_EQ(audiomob.plays, 1);
    EXPECT_EQ(mob.mediumRectangleBanner->sizeDelta(), slot.sizeDelta()) << "the banner lies over the HUD's slot";
    frames(2);
    EXPECT_EQ(AudiomobAd::CountShow, 1);
    Object& banner = mob.mediumRectangleBanner->object();
    ASSERT_EQ(banner.childCount(), 1u) << "the companion banner shows the test ad";
    EXPECT_EQ(banner.child(0).name(), "StandinAudioIcon");
    runFor(4.5);
    EXPECT_EQ(banner.childCount(), 0u);
    EXPECT_TRUE(logged("korvelsdk: adau AudiomobAd OnAdPlaybackStatusChanged=Finished")) << "the ad ends by itself";

    manager.tShowAd = 0;
    odeeo.isAdOk = false;
    odeeo.stateShowAd = 0;
    AdAudioHelper::show(cv(), &slot);
    EXPECT_EQ(odeeo.stateShowAd, 1) << "the third entry of 0,1,0 is Odeeo again";
}

TEST_F(AdAudio, OdeeoInitialisesAgainButHearsEachAnswerOnce) {
    odeeo.initSucceeds = false;
    auto& o = Object::create("OdeeoAd", root)->add<OdeeoAd>();
    auto& other = Object::create("O2", root)->add<CountingAudio>();
    other.typeAdAudio = AdAudioType::Audiomob;
    managerOver(o, other);
    GameAdsHelperBridge::CBRequestGDPR().raise(1, "CPconsentbeforeinit");
    // A show on an uninitialised provider starts another initialisation: one from the manager's
    // start and two from here make three answers. Handlers subscribed again on each attempt would
    // log more than three.
    o.show(cv(), &slot);
    o.show(cv(), &slot);
    frames(2);
    EXPECT_FALSE(o.isInit);
    EXPECT_EQ(loggedCount("korvelsdk: adau Odeeo OnInitializationFailed=1, msg=stand-in refused"), 3)
        << "one answer for each of the three initialisations, each heard once";
    odeeo.initSucceeds = true;
    o.show(cv(), &slot);
    frames(2);
    EXPECT_TRUE(o.isInit);
    EXPECT_EQ(loggedCount("korvelsdk: adau Odeeo OnInitializationSuccess"), 1);
    EXPECT_EQ(odeeo.calls.back(), "privacy CPconsentbeforeinit") << "the kept consent follows the success";
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

// Calls the provider directly, past the manager's gates and rotation. The log counts are running
// totals, so round 2 expects 2; a handler left over from round 1 would add a second line and make
// it 3.
TEST_F(AdAudio, OdeeoMadeAgainAfterACloseHearsEachEventOnce) {
    auto& o = Object::create("OdeeoAd", root)->add<OdeeoAd>();
    auto& other = Object::create("O2", root)->add<CountingAudio>();
    other.typeAdAudio = AdAudioType::Audiomob;
    managerOver(o, other);
    for (int round = 1; round <= 2; ++round) {
        o.close();
        o.show(cv(), &slot);
        frames(2);
        EXPECT_EQ(o.stateShowAd, 2) << round;
        EXPECT_EQ(loggedCount("korvelsdk: adau Odeeo AdOnShow"), round) << "one show heard once, round " << round;
        runFor(4.5);
        EXPECT_EQ(loggedCount("korvelsdk: adau Odeeo AdOnClose=Finished"), round);
    }
}

} // namespace
} // namespace korvel::testing

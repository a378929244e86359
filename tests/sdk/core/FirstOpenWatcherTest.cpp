#include "platform/core/Time.h"
#include "sdk/core/SDKManager.h"
#include "tests/sdk/ads/core/AdsFixture.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

class FirstOpenWatcher : public testing::AdsFixture {
protected:
    /// The mediation with the given open-ad kind and first-open mode, then the SDK manager; the end of the splash
    /// makes no attempt of its own, so that only the watcher asks.
    void launch(int kind, int firstOpenMode) {
        prefs.setInt("cf_show_first_open", 1000);
        build({}, [&](AdsHelper& helper) {
            helper.editConfig().OpenAdShowtype = kind;
            helper.editConfig().OpenAdIsShowFirstOpen = firstOpenMode;
        });
        // Nothing fills by itself; the test says when an interstitial is ready.
        using Slot = testing::ScriptedAdapter::Slot;
        for (auto* network : {admob, iron})
            for (const Slot slot : {Slot::Full, Slot::NativeFull, Slot::NativeIcFull, Slot::RwInter, Slot::RwRw})
                network->script(slot).fill = false;
        overlay = Object::create("PopupShowFirstAds");
        overlay->setActive(false);
        World::BuildScope scope;
        SDKManager& manager = Object::create("SDKManager")->add<SDKManager>();
        manager.PopupShowFirstAds = overlay;
        manager.IndexSceneLoading = 0;
    }

    Handle<Object> overlay;
};

TEST_F(FirstOpenWatcher, AReadySplashInterstitialWaitsOneSecondOfRealTimeBehindTheOverlay) {
    launch(1, 2);
    runFor(1);
    EXPECT_FALSE(overlay->activeSelf()); // nothing loaded yet
    admob->load(testing::ScriptedAdapter::Slot::Full);
    int waited = 0; // the next check comes within half a second
    while (!overlay->activeSelf() && waited++ < 40) frame();
    ASSERT_TRUE(overlay->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(logged("korvelsdk: sdkmanager wait show first ok"));
    runFor(0.95); // real time runs on while the game stands still
    EXPECT_FALSE(logged("korvelsdk: sdkmanager doShowFirst Update5"));
    runFor(0.1);
    EXPECT_TRUE(logged("korvelsdk: sdkmanager doShowFirst Update5"));
    // Without the device services nothing shows: the overlay goes and time runs again.
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(SDKManager::Instance->tcheckFirstShow, 10000); // once is enough
}

TEST_F(FirstOpenWatcher, TheDefaultModeNeverWatches) {
    launch(1, 1);
    admob->load(testing::ScriptedAdapter::Slot::Full);
    runFor(2);
    EXPECT_FALSE(logged("korvelsdk: sdkmanager wait show first ok"));
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(SDKManager::Instance->tcheckFirstShow, 10000);
}

} // namespace
} // namespace korvel

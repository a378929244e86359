// One contract for every full-screen adapter, AdMob's included: a load is answered, an accepted show ends exactly
// once and reports its revenue once in the network's own words, a skipped rewarded ad pays nothing, and a failure
// leaves the adapter usable. Each network is a row.

#include "tests/sdk/ads/networks/NetworksFixture.h"

#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

using S = AD_State;

class AdapterContract : public NetworksFixture {
protected:
    struct Row {
        const char* name;
        std::function<void(AdCallBack)> load;
        std::function<bool(AdCallBack)> show;
        bool rewarded;
        int revenueReports;       // revenue reports of one watched show
        const char* revenueWords; // their platform, source and format
        StandinScript& loads;
        StandinScript& shows;
    };

    std::vector<Row> rows() {
        const auto loadFull = [](AdsBase* a) { return [a](AdCallBack cb) { a->loadFull("full_default", cb); }; };
        const auto showFull = [](AdsBase* a) {
            return [a](AdCallBack cb) { return a->showFull("full_default", 0, false, cb); };
        };
        const auto loadGift = [](AdsBase* a) { return [a](AdCallBack cb) { a->loadGift("gift_default", cb); }; };
        const auto showGift = [](AdsBase* a) {
            return [a](AdCallBack cb) { return a->showGift("gift_default", 0, cb); };
        };
        const auto loadNative = [](AdsBase* a) {
            return [a](AdCallBack cb) { a->loadNativeFull("full_default", cb); };
        };
        const auto showNative = [](AdsBase* a) {
            return [a](AdCallBack cb) { return a->showNativeFull("full_default", 0, 0, false, false, 5, false, cb); };
        };
        return {
            {"admob interstitial", loadFull(admob), showFull(admob), false, 1, "admob admob interstitial",
             admobPlugin.loads(), admobPlugin.shows()},
            {"admob rewarded", loadGift(admob), showGift(admob), true, 1, "admob admob rewarded", admobPlugin.loads(),
             admobPlugin.shows()},
            {"levelplay interstitial", loadFull(iron), showFull(iron), false, 1, "ironSource ironsource interstitial",
             levelPlay.loads(), levelPlay.shows()},
            {"levelplay rewarded", loadGift(iron), showGift(iron), true, 1, "ironSource ironsource rewarded",
             levelPlay.loads(), levelPlay.shows()},
            {"facebook native", loadNative(fb), showNative(fb), false, 1, "facebook facebook native_full",
             fbPlugin.loads(), fbPlugin.shows()},
            {"max app-open", [this](AdCallBack cb) { max->loadOpenAd("openad_default", cb); },
             [this](AdCallBack cb) { return max->showOpenAd("openad_default", 0, false, false, cb); }, false, 1,
             "AppLovin applovin openad", maxPlugin.loads(), maxPlugin.shows()},
            {"max native", loadNative(max), showNative(max), false, 1, "AppLovin applovin native_full",
             maxPlugin.loads(), maxPlugin.shows()},
            {"mytarget interstitial", loadFull(myTarget), showFull(myTarget), false, 0, "", myTargetPlugin.loads(),
             myTargetPlugin.shows()},
            {"mytarget rewarded", loadGift(myTarget), showGift(myTarget), true, 0, "", myTargetPlugin.loads(),
             myTargetPlugin.shows()},
            {"yandex interstitial", loadFull(yandex), showFull(yandex), false, 0, "", yandexPlugin.loads(),
             yandexPlugin.shows()},
            {"yandex rewarded", loadGift(yandex), showGift(yandex), true, 0, "", yandexPlugin.loads(),
             yandexPlugin.shows()},
        };
    }

    std::vector<S> loadOnce(const Row& row) {
        Recorder load;
        row.load(load.cb());
        runFor(2.0);
        return load.states;
    }

    /// Shows a loaded ad and lets it play out; the states of the show.
    std::vector<S> showOnce(const Row& row) {
        Recorder show;
        EXPECT_TRUE(row.show(show.cb()));
        runFor(4.0);
        return show.states;
    }
};

TEST_F(AdapterContract, EveryAdapterAnswersLoadsEndsShowsOncePaysOnlyWatchedAdsAndOutlivesFailures) {
    build();
    for (const auto& row : rows()) {
        SCOPED_TRACE(row.name);
        // A load is answered.
        ASSERT_EQ(loadOnce(row), std::vector<S>{S::AD_LOAD_OK});

        // An accepted show ends exactly once; a watched rewarded ad pays before it closes. Its revenue is
        // reported once, by the networks that report any.
        const int revenueBefore = events("ad_impression");
        const auto watched = showOnce(row);
        EXPECT_EQ(events("ad_impression") - revenueBefore, row.revenueReports);
        if (row.revenueReports) {
            // In the network's own words: its platform name, its source and the kind's format word.
            auto words = lastParams("ad_impression");
            EXPECT_EQ(words["ad_platform"] + " " + words["ad_source"] + " " + words["ad_format"], row.revenueWords);
        }
        const std::vector<S> played = row.rewarded ? std::vector<S>{S::AD_SHOW, S::AD_REWARD_OK, S::AD_CLOSE}
                                                   : std::vector<S>{S::AD_SHOW, S::AD_CLOSE};
        EXPECT_EQ(watched, played);

        // A rewarded ad closed early pays nothing and still ends.
        if (row.rewarded) {
            ASSERT_EQ(loadOnce(row), std::vector<S>{S::AD_LOAD_OK});
            row.shows.push(StandinOutcome::Skip);
            EXPECT_EQ(showOnce(row), (std::vector<S>{S::AD_SHOW, S::AD_REWARD_FAIL, S::AD_CLOSE}));
        }

        // A load that fails everywhere is answered once, and the next one works.
        row.loads.setDefault(StandinOutcome::Failure);
        EXPECT_EQ(loadOnce(row), std::vector<S>{S::AD_LOAD_FAIL});
        row.loads.setDefault(StandinOutcome::Fill);
        ASSERT_EQ(loadOnce(row), std::vector<S>{S::AD_LOAD_OK});
        EXPECT_EQ(showOnce(row), played);
    }
}

TEST_F(AdapterContract, AShowWithNothingLoadedIsRefusedAndSaysNothing) {
    build();
    for (const auto& row : rows()) {
        SCOPED_TRACE(row.name);
        Recorder nothing;
        EXPECT_FALSE(row.show(nothing.cb())) << "nothing is loaded yet";
        runFor(1.0);
        EXPECT_TRUE(nothing.states.empty());
    }
}

} // namespace
} // namespace korvel::testing

/*
 * Runs load and show cycles of four adapters while their plugins answer from a worker thread, then
 * destroys an adapter with answers still outstanding. The fixture's constructor argument moves the
 * answers to the worker; the adapters and the checks stay on the test's own thread. Since the
 * answers come in real time, the tests wait with pump, and the states are read after it returns.
 */
#include "tests/sdk/ads/networks/NetworksFixture.h"

#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

using S = AD_State;

// The plugins answer from their own thread, as on a phone; the sanitizer builds check what that thread touches.
class NetworkThreads : public NetworksFixture {
protected:
    NetworkThreads() : NetworksFixture(AnswerQueue::Where::Worker) {}
};

TEST_F(NetworkThreads, ReportsAndClicksFromThePluginThreadArriveOnTheMainThread) {
    build();
    const struct {
        const char* name;
        std::function<void(AdCallBack)> load;
        std::function<bool(AdCallBack)> show;
        StandinScript& shows;
        std::vector<S> played;
    } rows[] = {
        {"facebook",
         [this](AdCallBack cb) { fb->loadNativeFull("full_default", cb); },
         [this](AdCallBack cb) { return fb->showNativeFull("full_default", 0, 0, false, false, 5, false, cb); },
         fbPlugin.shows(),
         {S::AD_SHOW, S::AD_CLOSE}},
        {"max",
         [this](AdCallBack cb) { max->loadNativeFull("full_default", cb); },
         [this](AdCallBack cb) { return max->showNativeFull("full_default", 0, 0, false, false, 5, false, cb); },
         maxPlugin.shows(),
         {S::AD_SHOW, S::AD_CLOSE}},
        {"mytarget",
         [this](AdCallBack cb) { myTarget->loadGift("gift_default", cb); },
         [this](AdCallBack cb) { return myTarget->showGift("gift_default", 0, cb); },
         myTargetPlugin.shows(),
         {S::AD_SHOW, S::AD_REWARD_OK, S::AD_CLOSE}},
        {"yandex",
         [this](AdCallBack cb) { yandex->loadFull("full_default", cb); },
         [this](AdCallBack cb) { return yandex->showFull("full_default", 0, false, cb); },
         yandexPlugin.shows(),
         {S::AD_SHOW, S::AD_CLOSE}},
    };
    for (int round = 0; round < 3; ++round)
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            Recorder load, show;
            row.load(load.cb());
            pump(0.2);
            ASSERT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK});
            // A click adds no state to what the caller hears; it shows in the event counts after
            // the loop.
            row.shows.push(StandinOutcome::Click);
            ASSERT_TRUE(row.show(show.cb()));
            pump(2.5);
            EXPECT_EQ(show.states, row.played);
        }
    // One click a round over three rounds makes three events of each name.
    EXPECT_EQ(events("show_ads_full_nt1_click"), 3);
    EXPECT_EQ(events("show_ads_full_nt6_click"), 3);
}

TEST_F(NetworkThreads, AnAdapterDestroyedWhileThePluginAnswersHearsNothingMore) {
    build();
    Recorder load;
    myTarget->loadFull("full_default", load.cb());
    pump(0.2);
    ASSERT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK});
    myTargetPlugin.shows().push(StandinOutcome::Click);
    Recorder show;
    ASSERT_TRUE(myTarget->showFull("full_default", 0, false, show.cb()));
    // Destroyed straight after the show was accepted, with no pump in between, so the reports of
    // that show are still to come.
    Object::destroy(&myTarget->object());
    // Longer than the 2.5 seconds in which the shows above run to their close, so late reports
    // have had their chance to arrive.
    pump(3.0);
    EXPECT_TRUE(show.states.empty()) << show.states.size();
}

} // namespace
} // namespace korvel::testing

#include "tests/sdk/ads/admob/AdmobFixture.h"

#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

using S = AD_State;

// The plugin answers from its own thread, as on a phone; the sanitizer builds check what that thread touches.
class AdmobThreads : public AdmobFixture {
protected:
    AdmobThreads() : AdmobFixture(AnswerQueue::Where::Worker) {}
};

TEST_F(AdmobThreads, LoadsShowsAndClicksFromThePluginThreadArriveOnTheMainThread) {
    build();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        Recorder load;
        admob->loadGift("gift_default", load.cb());
        pump(0.2);
        ASSERT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK});
        admobPlugin.shows().push(StandinOutcome::Click);
        Recorder show;
        ASSERT_TRUE(admob->showGift("gift_default", 0, show.cb()));
        pump(2.5);
        EXPECT_EQ(show.states, (std::vector<S>{S::AD_SHOW, S::AD_REWARD_OK, S::AD_CLOSE}));
    }
    EXPECT_EQ(events("show_ads_reward_imp_0"), 5);
}

TEST_F(AdmobThreads, AnAdapterDestroyedWhileThePluginAnswersHearsNothingMore) {
    build();
    Recorder load;
    admob->loadFull("full_default", load.cb());
    pump(0.2);
    ASSERT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK});
    admobPlugin.shows().push(StandinOutcome::Click);
    Recorder show;
    ASSERT_TRUE(admob->showFull("full_default", 0, false, show.cb()));
    Object::destroy(&admob->object());
    pump(3.0);
    // The show's own answers were delivered before the adapter went, or not at all; never after.
    EXPECT_TRUE(show.states.empty()) << show.states.size();
}

} // namespace
} // namespace korvel::testing

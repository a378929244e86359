#include "game/run/track/AdPause.h"
#include "game/run/finish/FinishSequence.h"
#include "game/run/track/Flag.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace velmora {
namespace {

using korvel::AD_State;
using korvel::AdCallBack;
using korvel::Time;

class AdPause : public korvel::testing::EngineFixture {};

TEST_F(AdPause, TheRunStaysStoppedOnlyUntilTheShowEnds) {
    const struct {
        AD_State state;
        float scale;
    } cases[] = {{AD_State::AD_SHOW, 0},       {AD_State::AD_SHOW2, 0},       {AD_State::AD_REWARD_OK, 0},
                 {AD_State::AD_CLOSE, 1},      {AD_State::AD_CLOSE2, 1},      {AD_State::AD_SHOW_FAIL, 1},
                 {AD_State::AD_SHOW_FAIL2, 1}, {AD_State::AD_SHOW_MISS_CB, 1}};
    for (void (*setup)(bool) : {&Flag::Setup, &FinishSequence::Setup}) {
        for (const auto& c : cases) {
            AdCallBack later;
            EXPECT_TRUE(showHoldingTheRun(
                [&](AdCallBack cb) {
                    // Keeping the callback leaves the ad up after the call returns, so the scale
                    // can be read before and after the state arrives.
                    later = std::move(cb);
                    return true;
                },
                setup));
            EXPECT_EQ(Time::timeScale(), 0) << "stopped while the ad is up";
            later(c.state);
            EXPECT_EQ(Time::timeScale(), c.scale) << static_cast<int>(c.state);
            // The rows that expect 0 leave the run stopped. Without this reset the next row would
            // find 0 already there and prove nothing.
            setup(false);
        }
    }
}

TEST_F(AdPause, AnAdThatDoesNotShowOrEndsAtOnceLeavesTheRunGoing) {
    EXPECT_FALSE(showHoldingTheRun([](AdCallBack) { return false; }, &Flag::Setup));
    EXPECT_EQ(Time::timeScale(), 1);
    // The callback runs before the show function returns true, so a stop applied after that return
    // would leave the scale at 0.
    EXPECT_TRUE(showHoldingTheRun(
        [](AdCallBack cb) {
            cb(AD_State::AD_SHOW_FAIL);
            return true;
        },
        &Flag::Setup));
    EXPECT_EQ(Time::timeScale(), 1);
}

} // namespace
} // namespace velmora

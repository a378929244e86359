/*
 * Checks the path of analytics entries through FIRhelper, from the static calls through a waiting
 * list to the client once it is ready. The calls work before, during and after startup, so the
 * tests differ mainly in when they log relative to startServices() and to the frames that bring
 * the client up. The rest covers the pure helpers that type parameters, name time buckets and read
 * threshold texts.
 */
#include "tests/sdk/services/ServicesFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace korvel::testing {
namespace {

using ::testing::ElementsAre;

class AnalyticsTest : public ServicesFixture {};

TEST_F(AnalyticsTest, EventsWaitForTheClientAndFollowItsLoginInOrder) {
    FIRhelper::logEvent("before_object"); // dropped when the object is made
    // The entries must go out even when the remote configuration cannot be fetched.
    remote.setFailAt(StandinRemoteConfig::FailAt::Fetch);
    startServices();
    FIRhelper::logEvent("waiting_bare", FIRhelper::Params{});
    FIRhelper::logEvent("waiting_params", FIRhelper::Params{{"level", 3}});
    FIRhelper::setUserProperty("tier", "");
    // Two events and one property wait in the same list, which keeps their order across kinds. The
    // event from before the object is not among them.
    EXPECT_EQ(FIRhelper::waitingEntries().size(), 3u);
    runFor(0.5);
    // The ads controller's start reports the splash session.
    EXPECT_THAT(analytics.serviceNames(),
                ElementsAre("fir_init_1", "login", "waiting_bare", "waiting_params", "tier", "splash_session"));
    const auto sent = analytics.sent();
    const auto params =
        std::find_if(sent.begin(), sent.end(), [](const auto& e) { return e.name == "waiting_params"; });
    // Stops the test before the iterator is read if the event never arrived.
    ASSERT_NE(params, sent.end());
    EXPECT_EQ(params->params, (AnalyticsParams{{"level", std::int64_t{3}}}));
    // An empty property value is still a property, not an event.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const auto& e) { return e.kind == SentAnalytics::Kind::UserProperty; }),
              1);
    // The engine's mirror got every event at once, the one from before the object too.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const auto& e) {
        return e.kind == SentAnalytics::Kind::Custom && e.name == "before_object";
    }));
    EXPECT_TRUE(FIRhelper::waitingEntries().empty());
}

TEST_F(AnalyticsTest, ParametersAreTypedByTheirExactKind) {
    const FIRhelper::Params params = {{"f64", 0.1},   {"f32", 0.1f},
                                      {"i32", 7},     {"i64", std::int64_t{1} << 40},
                                      {"flag", true}, {"text", std::string("x")}};
    // Whole numbers widen to 64 bits and a bool becomes the text True. The float is widened as it
    // stands, giving about 0.1000000015, so it must not be compared with the double 0.1.
    const AnalyticsParams expected = {{"f64", 0.1},
                                      {"f32", static_cast<double>(0.1f)},
                                      {"i32", std::int64_t{7}},
                                      {"i64", std::int64_t{1} << 40},
                                      {"flag", std::string("True")},
                                      {"text", std::string("x")}};
    EXPECT_EQ(FIRhelper::DicParamsToParams(params), expected);
    EXPECT_TRUE(FIRhelper::DicParamsToParams(std::nullopt).empty());
}

// Time is rounded up to whole seconds and held between 1 and 10: 1000 ms is still _1, 1001 ms is
// _2, and everything from 9001 ms on shares _10.
TEST_F(AnalyticsTest, TimingEventsFallIntoOneSecondBuckets) {
    const std::pair<std::int64_t, const char*> cases[] = {{-5, "_1"},   {1000, "_1"},  {1001, "_2"},
                                                          {9000, "_9"}, {9001, "_10"}, {100000, "_10"}};
    for (const auto& [dt, bucket] : cases) EXPECT_EQ(FIRhelper::timeBucket(dt), bucket) << dt;
}

TEST_F(AnalyticsTest, ThresholdTextsSetAllValuesOrNone) {
    // The first three numbers are read as ten-thousandths: 500 becomes 0.05, 30 becomes 0.003 and
    // 5 becomes 0.0005.
    FIRhelper::parThresholdTroas("500,30,5,1");
    EXPECT_THAT(FIRhelper::TroasTier, ElementsAre(0.05f, 0.003f, 0.0005f));
    // Two numbers are too few, so the earlier tiers stay whole instead of being partly
    // overwritten.
    FIRhelper::parThresholdTroas("1,2");
    EXPECT_THAT(FIRhelper::TroasTier, ElementsAre(0.05f, 0.003f, 0.0005f));
    startServices();
    // The stored defaults replace the built-in values when the object is made.
    EXPECT_THAT(FIRhelper::AdTopThreshold, ElementsAre(0.047f, 0.066f, 0.092f, 0.135f, 0.234f));
    EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, 0.004f);
}

TEST_F(AnalyticsTest, DiagnosticEventsNeedTheirFlag) {
    startServices();
    // Startup sends entries of its own; they must be out before the first clear, or they would be
    // counted as the diagnostic event.
    runFor(0.5);
    for (const int flag : {100, 101, 102}) {
        analytics.clear();
        FIRhelper::flagLog4CheckErr = flag;
        FIRhelper::logEvent4CheckErr("check_err");
        EXPECT_EQ(analytics.serviceNames().size(), flag == 101 ? 1u : 0u) << flag;
    }
}

// Plugin threads log clicks while the main thread brings the client up: nothing is lost or sent twice.
TEST_F(AnalyticsTest, EventsFromOtherThreadsAreNeitherLostNorDuplicated) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    startServices();
    std::vector<std::jthread> threads;
    // Each thread takes its own copy of t, since the loop goes on changing it, and so logs 200
    // events under a name of its own.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i)
                FIRhelper::logEvent("click_" + std::to_string(t), FIRhelper::Params{{"i", i}});
        });
    for (int i = 0; i < 30; ++i) frame(); // readiness and the flush happen meanwhile
    // Destroying a jthread joins it, so after this line no thread is still logging. The frame that
    // follows can then send whatever was queued after the last flush.
    threads.clear();
    frame();
    const auto names = analytics.serviceNames();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(std::count(names.begin(), names.end(), "click_" + std::to_string(t)), kEach) << t;
}

} // namespace
} // namespace korvel::testing

#include "platform/core/Log.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/Component.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/CallLog.h"
#include "platform/standins/StandinClass.h"
#include "platform/standins/StandinScript.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace korvel {
namespace {

using namespace std::chrono_literals;
using Outcome = StandinOutcome;

TEST(StandinScript, QueuedOutcomesComeFirstThenTheDefault) {
    StandinScript script;
    EXPECT_EQ(script.next(), Outcome::Fill);
    script.push(Outcome::Failure, 2);
    script.push(Outcome::Click);
    script.setDefault(Outcome::Silence);
    // The count of 2 gives two failures, then comes the single click. The default is not used up,
    // so it repeats for as long as the queue is empty.
    const Outcome expected[] = {Outcome::Failure, Outcome::Failure, Outcome::Click, Outcome::Silence, Outcome::Silence};
    for (auto outcome : expected) EXPECT_EQ(script.next(), outcome);
    script.push(Outcome::Skip, 3);
    script.clear();
    EXPECT_EQ(script.queued(), 0u);
    // Clearing drops the three queued skips but keeps the default that was set; a new script would
    // give Fill here.
    EXPECT_EQ(script.next(), Outcome::Silence);
}

TEST(StandinScript, OutcomesAreNamedForSettingsAndScripts) {
    for (auto outcome :
         {Outcome::Fill, Outcome::Failure, Outcome::Refusal, Outcome::Skip, Outcome::Click, Outcome::Silence})
        EXPECT_EQ(parseStandinOutcome(standinOutcomeName(outcome)), outcome);
    // The enumerator's own spelling is not one of the names, and unknown text gives no value
    // instead of falling back to some outcome.
    EXPECT_EQ(parseStandinOutcome("Fill"), std::nullopt);
    EXPECT_EQ(parseStandinOutcome(""), std::nullopt);
}

TEST(CallLog, KeepsEveryCallFromEveryThread) {
    CallLog log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log, t] {
            // 4 threads of 250 calls make 1000. Threads 0 and 2 record onLoaded, which makes 500.
            for (int i = 0; i < 250; ++i) log.record("korvel.test.Plugin", t % 2 ? "onShowed" : "onLoaded", JavaArgs{});
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(log.calls().size(), 1000u);
    EXPECT_EQ(log.count("onLoaded"), 500u);
    log.clear();
    EXPECT_TRUE(log.calls().empty());
}

class StandinFrame : public testing::EngineFixture {
protected:
    StandinFrame() {
        Log::setSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // The sink is global and its lambda holds this, so it has to be replaced before logged is
    // destroyed.
    ~StandinFrame() override { Log::setSink({}); }

    JavaRuntime runtime{engine.dispatcher()};
    CallLog log;
    std::vector<std::string> logged;
};

TEST_F(StandinFrame, StandinClassesRecordWhatReachesThem) {
    runtime.registerClass(StandinClass("korvel.plugin.util.GameUtil", log)
                              .staticMethod("pushNoti", [](const JavaArgs&) { return JavaValue(7); })
                              .staticMethod("isVn", [](const JavaArgs&) { return JavaValue(0); })
                              .definition());
    const JavaClass util("korvel.plugin.util.GameUtil");
    JavaObject fresh = util.newObject();
    EXPECT_EQ(fresh.callStatic<int>("pushNoti", JavaRuntime::currentActivity(), "t", "m", 3600), 7);
    fresh.release();
    EXPECT_THROW(util.newObject(1), JavaException); // the default constructor takes nothing
    EXPECT_THROW(util.callStatic("unknown"), JavaException);

    // The second <init> is the constructor call that threw: it is recorded although its arguments
    // were refused. The unknown static method threw as well but left no entry.
    EXPECT_EQ(log.methods(), (std::vector<std::string>{"<init>", "pushNoti", "<init>"}));
    ASSERT_TRUE(log.last("pushNoti"));
    EXPECT_EQ(log.last("pushNoti")->text(),
              "korvel.plugin.util.GameUtil.pushNoti(korvel.engine.GameActivity, t, m, 3600)");
    EXPECT_EQ(log.last("pushNoti")->arguments,
              (std::vector<std::string>{"korvel.engine.GameActivity", "t", "m", "3600"}));
    EXPECT_EQ(log.count("isVn"), 0u);
}

TEST_F(StandinFrame, StandinObjectsRecordTheirListedMethods) {
    auto object = std::make_shared<StandinObject>("korvel.test.Ads", log);
    object->method("showFull", [](const JavaArgs& args) { return JavaValue(args.get<std::string>(0) == "ready"); });
    const JavaObject ads(object);
    EXPECT_TRUE(ads.call<bool>("showFull", "ready"));
    EXPECT_FALSE(ads.call<bool>("showFull", "other"));
    EXPECT_THROW(ads.call("hideBanner"), JavaException);
    EXPECT_EQ(log.calls("showFull").size(), 2u);
    // The refused hideBanner is not in the log, since only methods given to the object are
    // recorded.
    EXPECT_EQ(log.calls().size(), 2u);
}

TEST_F(StandinFrame, AnAnswerOnTheMainThreadComesAtTheNextFrameNeverInsideTheCall) {
    AnswerQueue answers(engine, AnswerQueue::Where::MainThread);
    std::vector<std::string> heard;
    runtime.registerClass(StandinClass("korvel.test.Consent", log)
                              .staticMethod("ShowconsentCMP",
                                            [&](const JavaArgs&) {
                                                // Posted while the Java caller is still waiting for
                                                // its return value. Running it here would call back
                                                // into code that isn't ready for an answer yet.
                                                answers.post([&] { heard.push_back("shown"); });
                                                answers.post([&] { heard.push_back("answered"); });
                                                return JavaValue();
                                            })
                              .definition());
    JavaClass("korvel.test.Consent").callStatic("ShowconsentCMP", JavaRuntime::currentActivity(), false);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(answers.pending(), 2u);
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "answered"}));
    EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(StandinFrame, ADelayedAnswerWaitsForUnscaledTimeAndKeepsItsPlace) {
    AnswerQueue answers(engine, AnswerQueue::Where::MainThread);
    std::vector<std::string> heard;
    engine.time().timeScale = 0; // a full-screen ad holds game time; its reward still comes
    // Posted first but due last. An answer still waiting for its time must not block those posted
    // after it.
    answers.post([&] { heard.push_back("reward"); }, 2.0);
    answers.post([&] { heard.push_back("shown"); });
    frame();
    EXPECT_EQ(heard, std::vector<std::string>{"shown"});
    // One frame and 1.9 s stay just short of the 2.0 s delay; the further 0.2 s passes it.
    runFor(1.9);
    EXPECT_EQ(heard.size(), 1u);
    runFor(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "reward"}));
}

TEST_F(StandinFrame, AFailingAnswerIsLoggedAndTheOthersStillRun) {
    AnswerQueue answers(engine, AnswerQueue::Where::MainThread);
    int ran = 0;
    answers.post([] { throw std::runtime_error("the stand-in broke"); });
    answers.post([&] { ++ran; });
    frame();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(logged, std::vector<std::string>{"exception in a stand-in's answer: the stand-in broke"});
}

TEST_F(StandinFrame, AnswersPendingWhenTheQueueGoesNeverRun) {
    int ran = 0;
    {
        AnswerQueue answers(engine, AnswerQueue::Where::MainThread);
        answers.post([&] { ++ran; });
    }
    // The queue is gone before this frame, so its destruction must also withdraw whatever it had
    // scheduled with the engine.
    frame();
    EXPECT_EQ(ran, 0);
}

TEST_F(StandinFrame, OnAWorkerListenersRunOffTheMainThreadAndTheirMessagesComeBackInOrder) {
    AnswerQueue answers(engine, AnswerQueue::Where::Worker);
    std::vector<std::string> received;
    Object::create("GameHelper")->add<Component>().onMessage("HandleGetAdsIdentify", [&](const std::string& text) {
        received.push_back(text);
    });
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> answeredOn;
    for (int i = 0; i < 20; ++i)
        answers.post([&, i] {
            // Filled on the worker, and read by the test only after waitForWorker has returned.
            answeredOn.push_back(std::this_thread::get_id());
            JavaRuntime::sendMessageToObject("GameHelper", "HandleGetAdsIdentify", std::to_string(i));
        });
    frame();
    // 5 s is an upper limit, not a delay; running into it fails the test here, before the results
    // are read.
    ASSERT_TRUE(answers.waitForWorker(5s));
    // The worker only sends the messages; the object receives them on the main thread. This frame
    // delivers those that came in after the first one.
    frame();
    ASSERT_EQ(received.size(), 20u);
    // Comparing by index checks the order as well as the count: message 0 has to come first and 19
    // last.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(received[i], std::to_string(i));
    for (auto id : answeredOn) EXPECT_NE(id, mainThread);
}

} // namespace
} // namespace korvel

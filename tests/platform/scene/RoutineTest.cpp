/*
 * Exercises routines, which are coroutines hosted by a component, and other work tied to an owner:
 * delayed calls, event subscriptions and a scene load. Starting a routine runs its body to the
 * first wait; later frames resume it when that wait is over. Hiding or destroying the host ends
 * its routines, while delayed calls survive hiding and end only with a destroy or a cancel. The
 * tests write to locals or to the trace and compare them after advancing time.
 */
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvel {
namespace {

using testing::EngineFixture;

class Host : public Component {};

class Routines : public EngineFixture {
protected:
    Host& host = Object::create("host")->add<Host>();
    std::vector<std::string> trace;
};

Routine record(std::vector<std::string>& trace, float wait) {
    trace.push_back("begin");
    co_await seconds(wait);
    trace.push_back("end");
}

TEST_F(Routines, BodyRunsAtOnceAndAZeroWaitEndsNextFrame) {
    host.start(record(trace, 0));
    EXPECT_EQ(trace, std::vector<std::string>{"begin"});
    frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(Routines, GameSecondsStandStillAtTimeScaleZeroButRealSecondsGoOn) {
    int game = 0;
    int real = 0;
    // The flag is passed as a parameter, not captured: this lambda is a temporary that is gone
    // after the statement, while a coroutine's parameters are kept in its frame. A capture would
    // be read after its closure had died.
    host.start([](int& done) -> Routine {
        co_await seconds(0.5f);
        done = 1;
    }(game));
    host.start([](int& done) -> Routine {
        co_await realSeconds(0.5f);
        done = 1;
    }(real));
    Time::setTimeScale(0);
    runFor(1.0);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::setTimeScale(1);
    // The first second counted for nothing in game time, so the whole 0.5 s wait is still to come;
    // 0.6 s covers it.
    runFor(0.6);
    EXPECT_EQ(game, 1);
}

TEST_F(Routines, HidingTheOwnerEndsItsRoutinesButTheRunningSliceFinishes) {
    int after = 0;
    host.start([](Host& self, int& after) -> Routine {
        co_await nextFrame();
        self.object().setActive(false);
        after = 1; // the slice that hid its owner runs to its next wait
        co_await nextFrame();
        after = 2;
    }(host, after));
    frames(3);
    EXPECT_EQ(after, 1);
    // Showing the host again must not revive the routine. If it had merely been suspended, after
    // would become 2 here.
    host.object().setActive(true);
    frames(3);
    EXPECT_EQ(after, 1);
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutinesAndDelayedCalls) {
    int calls = 0;
    host.start([](int& calls) -> Routine {
        co_await seconds(0.1f);
        ++calls;
    }(calls));
    host.invoke("Later", 0.1f, [&] { ++calls; });
    Object::destroy(&host.object());
    runFor(0.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(Routines, StopHandleEndsOneRoutine) {
    int a = 0;
    int b = 0;
    auto body = [](int& flag) -> Routine {
        co_await seconds(0.1f);
        flag = 1;
    };
    const RoutineHandle first = host.start(body(a));
    host.start(body(b));
    // Stopped while still in its wait, so the line that sets a is never reached; b runs from the
    // same lambda and is left alone.
    host.stop(first);
    runFor(0.2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(Routines, AnotherObjectCanHostARoutine) {
    auto& other = Object::create("other")->add<Host>();
    int done = 0;
    other.start([](int& done) -> Routine {
        co_await seconds(0.1f);
        done = 1;
    }(done));
    host.object().setActive(false); // the routine belongs to its host, not to whoever made it
    runFor(0.2);
    EXPECT_EQ(done, 1);
}

TEST_F(Routines, AwaitingAChildResumesInThePassInWhichItEnds) {
    auto child = [](std::vector<std::string>& trace) -> Routine {
        trace.push_back("child");
        co_await seconds(0.1f);
        trace.push_back("child done");
    };
    // The child lambda is taken by value, so the parent's coroutine frame holds its own copy.
    host.start([](std::vector<std::string>& trace, auto child) -> Routine {
        auto inner = child(trace);
        co_await inner;
        trace.push_back("parent " + std::to_string(Time::frameCount()));
    }(trace, child));
    runFor(0.2);
    // The third entry shows that the parent went on after its child ended.
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[1], "child done");
}

TEST_F(Routines, EndOfFrameRunsInTheSameFrameAfterTheFrameSteps) {
    std::uint64_t resumedIn = 0;
    host.start([](std::uint64_t& at) -> Routine {
        co_await nextFrame();
        const std::uint64_t frame = Time::frameCount();
        co_await endOfFrame();
        // 0 marks a resume in another frame. It is also the starting value, so a routine that
        // never gets this far fails the same check.
        at = Time::frameCount() == frame ? frame : 0;
    }(resumedIn));
    frames(2);
    EXPECT_EQ(resumedIn, 1u);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    int survivor = 0;
    host.start([]() -> Routine {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }());
    host.start([](int& survivor) -> Routine {
        co_await seconds(0.1f);
        survivor = 1;
    }(survivor));
    runFor(0.2);
    EXPECT_EQ(survivor, 1);
}

TEST_F(Routines, SeveralDelayedCallsOfOneNameCanBePendingAndSurviveHiding) {
    int calls = 0;
    host.invoke("Tick", 0.1f, [&] { ++calls; });
    host.invoke("Tick", 0.2f, [&] { ++calls; });
    EXPECT_TRUE(host.isInvoking("Tick"));
    // Ends routines but not delayed calls, so both pending ones, at 0.1 s and 0.2 s, still run
    // within the 0.25 s below.
    host.object().setActive(false);
    runFor(0.25);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(host.isInvoking("Tick"));
    host.invoke("Tick", 0.1f, [&] { ++calls; });
    host.cancelInvoke("Tick");
    runFor(0.2);
    EXPECT_EQ(calls, 2);
}

TEST_F(Routines, SubscribersMayGoAwayDuringARaise) {
    Event<int> event;
    auto& second = Object::create("second")->add<Host>();
    std::vector<int> heard;
    Subscription self;
    // Captured by reference because the subscription exists only once subscribe has returned,
    // which is after the handler is made.
    self = event.subscribe(host, [&](int value) {
        heard.push_back(value);
        event.unsubscribe(self);
        Object::destroy(&second.object());
    });
    event.subscribe(second, [&](int value) { heard.push_back(-value); });
    // The host hears 1, then unsubscribes itself and destroys second while the raise is still
    // going on. The second handler must be skipped, or heard would also hold -1. The next raise
    // finds nobody.
    event.raise(1);
    event.raise(2);
    EXPECT_EQ(heard, std::vector<int>{1});
}

TEST_F(Routines, SceneLoadIsDoneAfterActivationAndTheNewSceneStartsBeforeAShortWait) {
    bool started = false;
    class Starter : public Component {
    public:
        explicit Starter(bool& flag) : m_flag(flag) {}
        void onStart() override { m_flag = true; }
        bool& m_flag;
    };
    Scenes::add(1, "Game", [&] { Object::create("menu")->add<Starter>(started); });
    // This host carries the routine that waits for the load. Without this it would go with the old
    // scene and take the routine along.
    keepAcrossScenes(host.object());
    bool startedAtWaitEnd = false;
    host.start([](bool& started, bool& seen) -> Routine {
        auto load = Scenes::loadAsync(1);
        load->setAllowActivation(false);
        co_await seconds(0.2f);
        load->setAllowActivation(true);
        auto done = until([load] { return load->isDone(); });
        co_await done;
        // Shorter than one frame, so it ends as early as a timed wait can; the new scene's onStart
        // must already have run by then.
        co_await seconds(0.01f);
        seen = started;
    }(started, startedAtWaitEnd));
    runFor(0.1);
    EXPECT_FALSE(Object::find("menu")); // held
    runFor(0.3);
    EXPECT_TRUE(Object::find("menu"));
    EXPECT_TRUE(Object::find("host")); // kept
    EXPECT_TRUE(startedAtWaitEnd);
}

TEST_F(Routines, AHeldSceneLoadPreparesOneStepAFrameAndDropsTheStepsOnceBuilt) {
    std::vector<std::string> done;
    // Each of the steps a, b and c holds a copy of the shared pointer. This one expires only when
    // those closures have been destroyed, which shows that the load has let go of its steps.
    std::weak_ptr<int> watch; // what the steps hold for the build
    Scenes::add(
        1, "Game", [&] { done.push_back("build"); },
        [&] {
            auto kept = std::make_shared<int>(0);
            watch = kept;
            std::vector<std::function<void()>> steps;
            for (const char* name : {"a", "b", "c"}) steps.emplace_back([&done, kept, name] { done.push_back(name); });
            steps.emplace_back([] { throw std::runtime_error("a step that fails"); });
            steps.emplace_back([&done] { done.push_back("after"); });
            return steps;
        });
    auto held = Scenes::loadAsync(1);
    held->setAllowActivation(false);
    frames(3); // the first frame reads the scene, as a load without steps does
    // Frame 1 reads the scene, frame 2 runs a and frame 3 runs b.
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b"}));
    frames(10);
    // The failing step leaves no entry and doesn't keep the one after it from running. The build
    // is still missing because activation is held.
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "c", "after"}));
    held->setAllowActivation(true);
    frame();
    EXPECT_TRUE(held->isDone());
    EXPECT_EQ(done.back(), "build");
    EXPECT_TRUE(watch.expired());

    // Let through at once, a load builds without waiting for its steps.
    done.clear();
    auto straight = Scenes::loadAsync(1);
    frames(2);
    EXPECT_TRUE(straight->isDone());
    EXPECT_EQ(done, std::vector<std::string>{"build"});
}

} // namespace
} // namespace korvel

/*
 * Exercises the queue that carries actions from any thread to the main thread. Enqueue only stores
 * an action with its due time; each frame() makes the spawned component run a pass over what is
 * due. The queue is static and works without the component, so entries can be added first and wait
 * for one to appear. The tests cover the delay conversion, order, threads, clock changes,
 * exceptions and a missing component.
 */
#include "sdk/core/AdsProcessCB.h"

#include "tests/sdk/core/SdkFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace korvel {
namespace {

class MainThreadQueue : public testing::SdkFixture {
protected:
    MainThreadQueue() { spawn<AdsProcessCB>("AdsProcessCB"); }
};

// The product has to be formed in float and then truncated. 0.35f is slightly below 0.35, so in
// double it gives 349.99999 and would truncate to 349, while float rounds the product to exactly
// 350; 2.1f behaves the same way. The case 0.0005f gives 0.5 and becomes 0, and negative delays
// keep their sign.
TEST(AdsProcessCBDelay, SecondsBecomeWholeMillisecondsInSinglePrecision) {
    const struct {
        float seconds;
        std::int64_t millis;
    } cases[] = {{0.35f, 350}, {0.3f, 300}, {0.1f, 100}, {2.1f, 2100}, {0.0005f, 0}, {-0.5f, -500}, {5.0f, 5000}};
    for (const auto& [seconds, millis] : cases) EXPECT_EQ(AdsProcessCB::delayMillis(seconds), millis) << seconds;
}

TEST_F(MainThreadQueue, ActionsFromSeveralThreadsRunInOrderOnTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kEach = 250;
    const auto mainThread = std::this_thread::get_id();
    // One list per producer, sized before the threads start. The actions append to them without a
    // lock, which holds only as long as they all run on the main thread.
    std::vector<std::vector<int>> seen(kThreads);
    // Atomic because it would be raised from other threads in exactly the case it is there to
    // detect.
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                AdsProcessCB::Enqueue([&, t, i] {
                    // The copies of t and i are needed because the action runs after the loop has
                    // moved on; what is captured by reference lives until the test ends.
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[static_cast<std::size_t>(t)].push_back(i);
                });
        });
    // Passes run while the threads are still queueing.
    for (int f = 0; f < 30; ++f) frame();
    // After the joins all 1000 actions are queued, so one more pass must leave nothing pending.
    for (auto& thread : threads) thread.join();
    frame();
    EXPECT_EQ(offMain.load(), 0);
    for (const auto& one : seen) {
        ASSERT_EQ(one.size(), static_cast<std::size_t>(kEach));
        // Order is promised per producing thread; how the four sequences interleave is left open.
        EXPECT_TRUE(std::is_sorted(one.begin(), one.end()));
    }
    EXPECT_EQ(AdsProcessCB::pending(), 0u);
}

TEST_F(MainThreadQueue, DueEntriesRunInOrderAndLaterOnesWait) {
    std::vector<std::string> ran;
    AdsProcessCB::Enqueue([&] { ran.push_back("0.2 s"); }, 0.2f);
    AdsProcessCB::Enqueue([&] { ran.push_back("0.1 s"); }, 0.1f);
    // A negative delay is already due, so it runs in the first pass like an entry without delay.
    AdsProcessCB::Enqueue([&] { ran.push_back("negative"); }, -1.0f);
    AdsProcessCB::Enqueue([&] {
        ran.push_back("first");
        // An action may call Enqueue, and what it adds without delay still runs in the same pass.
        // Holding a non-recursive lock of the queue while running actions would therefore deadlock
        // here.
        AdsProcessCB::Enqueue([&] { ran.push_back("queued by an action"); });
    });
    EXPECT_TRUE(ran.empty()); // never inside the call
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"negative", "first", "queued by an action"}));
    runFor(0.1);
    EXPECT_EQ(ran.back(), "0.1 s");
    runFor(0.1);
    EXPECT_EQ(ran.back(), "0.2 s");
}

// The due time is measured in Unix milliseconds, not in elapsed frame time: 60 s are asked for,
// the clock jumps 61,000 ms, and a single frame is enough.
TEST_F(MainThreadQueue, DelaysFollowTheWallClock) {
    bool ran = false;
    AdsProcessCB::Enqueue([&] { ran = true; }, 60.0f);
    clock.setUnixMillis(clock.unixMillis() + 61'000); // the device's clock set forward
    frame();
    EXPECT_TRUE(ran);
}

// The first pass runs 1, meets the exception, logs it and stops, leaving the rest queued. The
// throwing entry must be gone by then, or the second pass would fail on it again and never reach
// 3. The null action does not stop that pass.
TEST_F(MainThreadQueue, AThrowingActionEndsOnlyThatPass) {
    std::vector<int> ran;
    AdsProcessCB::Enqueue([&] { ran.push_back(1); });
    AdsProcessCB::Enqueue([] { throw std::runtime_error("broken ad callback"); });
    AdsProcessCB::Enqueue(nullptr);
    AdsProcessCB::Enqueue([&] { ran.push_back(3); });
    frame();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(log.count(LogLevel::Exception), 1);
    frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

class QueueWithoutComponent : public testing::SdkFixture {};

TEST_F(QueueWithoutComponent, WaitsForItsComponentAndNamesWhatIsMissing) {
    EXPECT_FALSE(AdsProcessCB::Exists());
    try {
        AdsProcessCB::Instance();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        // The whole text is compared, so changing the message breaks this test.
        EXPECT_STREQ(error.what(), "AdsProcessCB could not find the AdsProcessCB object. Please ensure you have added "
                                   "the MainThreadExecutor Prefab to your scene.");
    }
    bool ran = false;
    AdsProcessCB::Enqueue([&] { ran = true; });
    frames(3);
    EXPECT_FALSE(ran);
    // The object's name differs from the class name on purpose of the check: the component is what
    // counts, and the action queued earlier runs on its first frame.
    spawn<AdsProcessCB>("Late");
    EXPECT_TRUE(AdsProcessCB::Exists());
    frame();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace korvel

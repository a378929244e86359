/*
 * Posts work to the engine's dispatcher, from other threads and from the test itself, and checks
 * what the next frame runs. Each item is posted with an owner, which decides whether it still runs
 * when its turn comes.
 */
#include "platform/scene/Component.h"
#include "tests/support/EngineFixture.h"

#include <thread>
#include <vector>

namespace korvel {
namespace {

class Owner1 : public Component {};

class Dispatching : public testing::EngineFixture {};

TEST_F(Dispatching, WorkFromManyThreadsRunsOnTheMainThreadInEachThreadsOrder) {
    auto& owner = Object::create("owner")->add<Owner1>();
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    // One list per posting thread. The items fill them on the main thread, so no lock is needed.
    std::vector<std::vector<int>> seen(kThreads);
    const auto mainThread = std::this_thread::get_id();
    bool offMain = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                engine.dispatcher().post(owner, [&, t, i] {
                    offMain |= std::this_thread::get_id() != mainThread;
                    seen[t].push_back(i);
                });
        });
    // All 2000 items are queued before the frame starts, so a single frame must run them all.
    for (auto& thread : threads) thread.join();
    frame();
    EXPECT_FALSE(offMain);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(kEach));
        // Order is promised within one thread's items; how the threads mix is left open.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

TEST_F(Dispatching, WorkWhoseOwnerIsGoneIsDroppedAndAThrowEndsOnlyItsItem) {
    auto& owner = Object::create("owner")->add<Owner1>();
    int ran = 0;
    engine.dispatcher().post(owner, [&] { throw std::runtime_error("bad item"); });
    engine.dispatcher().post(owner, [&] { ++ran; });
    engine.dispatcher().post(Owner(), [&] { ++ran; }); // no owner: never runs
    frame();
    EXPECT_EQ(ran, 1);
    // Queued while the owner lives, and dropped because the owner is gone by the time the frame
    // runs.
    engine.dispatcher().post(owner, [&] { ++ran; });
    Object::destroy(&owner.object());
    frame();
    EXPECT_EQ(ran, 1);
}

} // namespace
} // namespace korvel

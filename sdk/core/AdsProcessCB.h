#pragma once
// Runs actions on the main thread, at the next frame or after a wall-clock delay. Java listener threads hand their
// callbacks here, so all ad handling runs on the main thread; main-thread code uses it for short delays too.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace korvel {

/// One queued action.
struct AdsCBPro {
    std::function<void()> cb;
    std::int64_t timeDelay = 0; // milliseconds
    std::int64_t tAddCb = 0;    // Unix milliseconds when queued
};

class AdsProcessCB : public Component {
public:
    /// The registered component; throws std::runtime_error when none is alive.
    static AdsProcessCB& Instance();
    [[nodiscard]] static bool Exists();

    /// Any thread. The entry goes into the one shared queue, whichever component it is called on.
    static void Enqueue(std::function<void()> action);
    static void Enqueue(std::function<void()> action, float time);

    /// Seconds to whole milliseconds, toward zero, in single precision as the callers pass them.
    [[nodiscard]] static std::int64_t delayMillis(float seconds);
    /// Entries waiting, for tests and diagnostics. Any thread.
    [[nodiscard]] static std::size_t pending();
    /// Drops every entry; the app does this when it is torn down.
    static void reset();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    /// One pass over the queue; an action that throws ends the pass.
    void runPass();

    static std::vector<AdsCBPro>& _executionQueue();
    static std::mutex& queueLock();
    static Handle<AdsProcessCB> _instance;

    std::int64_t tcurr = 0;
};

} // namespace korvel

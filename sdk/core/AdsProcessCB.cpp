/*
 * Holds a mutex-guarded queue that Enqueue fills and a component's update drains. A pass takes one
 * due entry at a time under the lock and runs it after letting go. The queue is static and not
 * tied to a component, so entries added before one exists wait for its first update.
 */
#include "sdk/core/AdsProcessCB.h"

#include "sdk/core/SdkUtil.h"

#include <stdexcept>

namespace korvel {

Handle<AdsProcessCB> AdsProcessCB::_instance;

std::vector<AdsCBPro>& AdsProcessCB::_executionQueue() {
    static std::vector<AdsCBPro> queue;
    return queue;
}

std::mutex& AdsProcessCB::queueLock() {
    static std::mutex lock;
    return lock;
}

AdsProcessCB& AdsProcessCB::Instance() {
    if (auto* live = _instance.tryGet()) return *live;
    throw std::runtime_error(
        "AdsProcessCB could not find the AdsProcessCB object. Please ensure you have added the MainThreadExecutor "
        "Prefab to your scene.");
}

bool AdsProcessCB::Exists() {
    return _instance.valid();
}

std::int64_t AdsProcessCB::delayMillis(float seconds) {
    // Single precision, as callers pass it: 0.35f * 1000 is 350.0f, not 349.99.
    const float millis = seconds * 1000.0f;
    return static_cast<std::int64_t>(millis);
}

void AdsProcessCB::Enqueue(std::function<void()> action) {
    Enqueue(std::move(action), 0.0f);
}

void AdsProcessCB::Enqueue(std::function<void()> action, float time) {
    AdsCBPro entry{std::move(action), delayMillis(time), SdkUtil::CurrentTimeMilis()};
    const std::lock_guard lock(queueLock());
    _executionQueue().push_back(std::move(entry));
}

std::size_t AdsProcessCB::pending() {
    const std::lock_guard lock(queueLock());
    return _executionQueue().size();
}

void AdsProcessCB::reset() {
    // Declared outside the locked block so the dropped actions are destroyed after the unlock; a
    // destructor of something they captured could otherwise call Enqueue and block on the same
    // mutex.
    std::vector<AdsCBPro> dropped;
    {
        const std::lock_guard lock(queueLock());
        dropped.swap(_executionQueue());
    }
}

void AdsProcessCB::onCreate() {
    // The first live component keeps the handle; a later one does not replace it.
    if (!_instance) _instance = this;
}

void AdsProcessCB::onUpdate() {
    runPass();
}

void AdsProcessCB::runPass() {
    {
        const std::lock_guard lock(queueLock());
        if (_executionQueue().empty()) return;
    }
    // Read once per pass. An action's new entry with a delay therefore waits for a later pass,
    // while one without a delay is reached in this same pass.
    tcurr = SdkUtil::CurrentTimeMilis();
    for (std::size_t index = 0;; ++index) {
        std::function<void()> action;
        {
            const std::lock_guard lock(queueLock());
            auto& queue = _executionQueue();
            // The size is read again at each step, because actions may append entries or call
            // reset between steps.
            if (index >= queue.size()) return;
            const AdsCBPro& entry = queue[index];
            // An entry queued at 1000 with a delay of 350 is skipped at 1349 and runs at 1350.
            // Skipped entries keep their place.
            if (entry.timeDelay != 0 && tcurr - entry.tAddCb < entry.timeDelay) continue;
            action = std::move(queue[index].cb);
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
            // At index 0 this wraps around, and the loop's increment brings it back to 0; unsigned
            // arithmetic defines both steps.
            --index; // the following entry now stands here
        }
        // Outside the lock, so that an action may queue more.
        if (action) action();
    }
}

} // namespace korvel

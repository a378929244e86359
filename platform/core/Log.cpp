/*
 * Passes lines to one process-wide sink, or to standard error while none is set. The filter flag
 * is read before the lock, so a filtered line never waits for the mutex guarding the sink.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace korvel {
namespace {

std::atomic<bool> g_exceptionsOnly{false};

struct SinkSlot {
    std::mutex mutex;
    Log::Sink sink;
};

SinkSlot& sinkSlot() {
    static SinkSlot slot;
    return slot;
}

} // namespace

void Log::write(LogLevel level, std::string_view line) {
    if (g_exceptionsOnly.load(std::memory_order_relaxed) && level != LogLevel::Exception) return;
    auto& slot = sinkSlot();
    std::lock_guard lock(slot.mutex);
    if (slot.sink) {
        // The lock is held during the call, so lines arrive one at a time and a sink must not log
        // or call setSink itself.
        slot.sink(level, line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void Log::setExceptionsOnly(bool on) {
    g_exceptionsOnly = on;
}
bool Log::exceptionsOnly() {
    return g_exceptionsOnly;
}

void Log::setSink(Sink sink) {
    auto& slot = sinkSlot();
    std::lock_guard lock(slot.mutex);
    slot.sink = std::move(sink);
}

} // namespace korvel

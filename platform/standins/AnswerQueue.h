#pragma once
// A stand-in answers later, never inside the call that asked, as the plugin on a phone does.

#include "platform/scene/Engine.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace korvel {

/// Runs a stand-in's answers (its listener calls) later: from the next frame on, once their delay has passed on the
/// engine's unscaled clock. Where they run is chosen once: on the main thread during the frame's input step, which
/// keeps tests and velmora-drive repeatable, or on a worker thread of its own, in order, as a phone's plugin calls
/// its listeners. An exception in an answer is logged and ends only that answer. Answers still pending when the
/// queue goes are dropped. Built and destroyed on the main thread; post() from any thread.
class AnswerQueue final : public FrameSystem {
public:
    enum class Where { MainThread, Worker };

    AnswerQueue(Engine& engine, Where where);
    ~AnswerQueue() override;
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    /// The delay counts from the next frame, in unscaled seconds; 0 answers at the next frame.
    void post(std::function<void()> answer, double delaySeconds = 0);
    /// Answers not yet run, including those handed to the worker.
    [[nodiscard]] std::size_t pending() const;
    [[nodiscard]] Where where() const { return m_where; }
    /// Waits, at most that long, until the worker has run all it was handed; for tests of the worker thread.
    /// Returns whether it has.
    bool waitForWorker(std::chrono::milliseconds timeout);

    void input() override;

private:
    struct Answer {
        std::function<void()> run;
        double delay;
        double dueAt;
    };
    void work(const std::stop_token& stop);

    Engine& m_engine;
    const Where m_where;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_idle;
    std::vector<Answer> m_incoming;                // posted, not yet stamped with a due time
    std::vector<Answer> m_waiting;                 // main thread only
    std::deque<std::function<void()>> m_handedOut; // for the worker
    int m_working = 0;
    std::jthread m_worker;
};

} // namespace korvel

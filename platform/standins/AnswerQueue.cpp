/*
 * Holds posted callbacks until a frame's input step finds them due, then runs them there or passes
 * them to a worker thread. An entry goes from m_incoming to m_waiting, where it gets its due time,
 * and from there to a local list or through m_handedOut to work(). One mutex guards these
 * containers and m_working. It is released while an answer runs, so an answer may itself post.
 */
#include "platform/standins/AnswerQueue.h"

#include "platform/core/Failure.h"

#include <algorithm>

namespace korvel {

AnswerQueue::AnswerQueue(Engine& engine, Where where) : m_engine(engine), m_where(where) {
    if (m_where == Where::Worker) m_worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
    m_engine.addSystem(*this);
}

AnswerQueue::~AnswerQueue() {
    m_engine.removeSystem(*this);
    if (m_worker.joinable()) {
        // The stop request ends the wait in work(), and the join lets an answer already running
        // finish before the members it uses are destroyed.
        m_worker.request_stop();
        m_wake.notify_all();
        m_worker.join();
    }
}

void AnswerQueue::post(std::function<void()> answer, double delaySeconds) {
    std::lock_guard lock(m_mutex);
    m_incoming.push_back({std::move(answer), delaySeconds, 0});
}

std::size_t AnswerQueue::pending() const {
    std::lock_guard lock(m_mutex);
    return m_incoming.size() + m_waiting.size() + m_handedOut.size() + static_cast<std::size_t>(m_working);
}

void AnswerQueue::input() {
    const double now = m_engine.clock().monotonicSeconds();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(m_mutex);
        for (auto& answer : m_incoming) {
            // The delay starts here and not in post(): a delay of 0.5 first seen at 10.0 is due at
            // 10.5.
            answer.dueAt = now + answer.delay;
            m_waiting.push_back(std::move(answer));
        }
        m_incoming.clear();
        // Stable, so answers due at the same time keep the order they were posted in.
        auto notDue = std::stable_partition(m_waiting.begin(), m_waiting.end(),
                                            [now](const Answer& answer) { return answer.dueAt <= now; });
        std::vector<Answer> ready(std::make_move_iterator(m_waiting.begin()), std::make_move_iterator(notDue));
        m_waiting.erase(m_waiting.begin(), notDue);
        std::stable_sort(ready.begin(), ready.end(),
                         [](const Answer& a, const Answer& b) { return a.dueAt < b.dueAt; });
        for (auto& answer : ready) {
            if (m_where == Where::Worker)
                m_handedOut.push_back(std::move(answer.run));
            else
                due.push_back(std::move(answer.run));
        }
    }
    if (m_where == Where::Worker) {
        m_wake.notify_all();
        return;
    }
    // Runs without the lock, because post() and pending() take the same non-recursive mutex.
    for (auto& answer : due) guarded("a stand-in's answer", answer);
}

bool AnswerQueue::waitForWorker(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, timeout, [this] { return m_handedOut.empty() && m_working == 0; });
}

void AnswerQueue::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, stop, [this] { return !m_handedOut.empty(); });
        // Checked before the front is taken, so a stop leaves the remaining answers unrun.
        if (stop.stop_requested()) return;
        auto answer = std::move(m_handedOut.front());
        m_handedOut.pop_front();
        // Keeps waitForWorker() from seeing an empty deque as idle while this answer still runs.
        ++m_working;
        lock.unlock();
        guarded("a stand-in's answer", answer);
        lock.lock();
        --m_working;
        if (m_handedOut.empty() && m_working == 0) m_idle.notify_all();
    }
}

} // namespace korvel

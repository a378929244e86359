#include "platform/standins/StandinScript.h"

#include <array>

namespace korvel {
namespace {

// Indexed by the enum's value, so the order must match StandinOutcome: Click is 4 and reads
// "click".
constexpr std::array<std::string_view, 6> kNames = {"fill", "failure", "refusal", "skip", "click", "silence"};

} // namespace

std::string_view standinOutcomeName(StandinOutcome outcome) {
    return kNames[static_cast<std::size_t>(outcome)];
}

std::optional<StandinOutcome> parseStandinOutcome(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<StandinOutcome>(i);
    return std::nullopt;
}

std::string standinOutcomeNames() {
    std::string names;
    for (const std::string_view name : kNames) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

void StandinScript::setDefault(StandinOutcome outcome) {
    std::lock_guard lock(m_mutex);
    m_default = outcome;
}

StandinOutcome StandinScript::defaultOutcome() const {
    std::lock_guard lock(m_mutex);
    return m_default;
}

void StandinScript::push(StandinOutcome outcome, int count) {
    std::lock_guard lock(m_mutex);
    // A count of zero or less queues nothing.
    for (int i = 0; i < count; ++i) m_queue.push_back(outcome);
}

void StandinScript::clear() {
    std::lock_guard lock(m_mutex);
    m_queue.clear();
}

std::size_t StandinScript::queued() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

StandinOutcome StandinScript::next() {
    std::lock_guard lock(m_mutex);
    // The default is never used up; after push(Failure, 2) two calls fail and the third gets the
    // default.
    if (m_queue.empty()) return m_default;
    const StandinOutcome outcome = m_queue.front();
    m_queue.pop_front();
    return outcome;
}

} // namespace korvel

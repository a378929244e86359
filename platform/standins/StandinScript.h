#pragma once
// How a stand-in answers, as tests and settings script it.

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

/// The outcome of one request to a stand-in. Each stand-in says what these mean for it; in general:
enum class StandinOutcome {
    Fill,    // succeeds: an ad loads, a form is answered, a request returns content
    Failure, // fails with an error
    Refusal, // the request is turned down (consent refused, a show not allowed)
    Skip,    // the player leaves early: an ad closed before its end, without reward
    Click,   // the player clicks what is shown, then it goes on as Fill
    Silence, // never answers at all
};

[[nodiscard]] std::string_view standinOutcomeName(StandinOutcome outcome);
/// From the lower-case name ("fill", "silence"); nullopt for anything else.
[[nodiscard]] std::optional<StandinOutcome> parseStandinOutcome(std::string_view name);
/// Every name, in order, joined by ", ": for a message that says which are allowed.
[[nodiscard]] std::string standinOutcomeNames();

/// What a stand-in does next: a default outcome, overridden one request at a time by a queue. Any thread.
class StandinScript {
public:
    explicit StandinScript(StandinOutcome fallback = StandinOutcome::Fill) : m_default(fallback) {}

    void setDefault(StandinOutcome outcome);
    [[nodiscard]] StandinOutcome defaultOutcome() const;
    /// The next `count` requests, after those already queued, get this outcome.
    void push(StandinOutcome outcome, int count = 1);
    /// Drops the queued outcomes; the default stays.
    void clear();
    [[nodiscard]] std::size_t queued() const;

    /// Takes the outcome of one request: the first queued, or else the default.
    StandinOutcome next();

private:
    mutable std::mutex m_mutex;
    StandinOutcome m_default;
    std::deque<StandinOutcome> m_queue;
};

} // namespace korvel

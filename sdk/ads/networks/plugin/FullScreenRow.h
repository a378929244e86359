#pragma once
// How one network's full-screen kind differs from the others on the shared full-screen channel: one row a kind.

#include <string_view>

namespace korvel {

struct FullScreenRow {
    /// How a show waits: not at all, the requested seconds, or the app-open rule (0.1 s or none, then the wait
    /// overlay goes).
    enum class Delay { None, Requested, OpenAd };
    /// What the channel reports as revenue: nothing, an estimate at each impression, or the plugin's paid report.
    enum class Revenue { None, Estimate, Paid };

    std::string_view format;    // tracking-hub format word
    std::string_view mediation; // mediation word of every report
    /// Network word of the reports; empty: the reported network mapped to a source name.
    std::string_view network;
    /// Network word of a load failure.
    std::string_view loadFailNetwork;
    /// An id of 2 characters or fewer cannot be loaded; otherwise any id is tried.
    bool shortIdUnusable;
    /// A show counts as on screen for up to 11 s, and a load or show meanwhile is refused.
    bool showingGuard;
    Delay delay;
    /// The plugin's show answer decides the show; otherwise a sent show counts as started.
    bool answerUsed;
    /// The record stops counting as loaded once its show is accepted.
    bool clearLoadedAtShow;
    bool rewarded;
    Revenue revenue;
    /// The impression counter of this kind; empty: none.
    std::string_view counter;
    /// Click events, first and second channel; empty: none.
    std::string_view clickEvent, clickEvent2;
    /// Placement of a click or paid report whose show placement is too short; empty: the plugin's.
    std::string_view clickFallback;
    /// A close or failed show calls the mediation's close hook.
    bool closeHook;
};

} // namespace korvel

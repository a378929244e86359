#pragma once
// How one network's full-screen kind differs from the others on the shared full-screen channel: one row a kind.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

struct FullScreenRow {
    /// Which ad-unit ids a load may send: any, those over 2 characters, or AdMob units (with "ca-app-pub").
    enum class Ids { Any, OverTwoCharacters, AdmobUnit };
    /// How a show waits: not at all, the requested seconds, or the app-open rule (0.1 s or none, then the wait
    /// overlay goes).
    enum class Delay { None, Requested, OpenAd };
    /// What a show pays: nothing; a reward that ends the show with a reward state and a gift close; or a reward
    /// shown in an interstitial's slot, which closes as an interstitial does.
    enum class Reward { None, Gift, Interstitial };
    /// What the channel reports as revenue: nothing, an estimate at each impression, the plugin's paid value, or
    /// the plugin's paid micro-units.
    enum class Revenue { None, Estimate, Paid, Micros };
    /// The network's source word of a reported network name.
    using SourceOf = std::string (*)(const std::optional<std::string>& adnet);

    std::string_view format;    // tracking-hub format word
    std::string_view mediation; // mediation word of every report
    /// Network word of the reports; empty: the reported network mapped by `source`.
    std::string_view network;
    SourceOf source;
    /// Network word of a load failure.
    std::string_view loadFailNetwork;
    Ids ids;
    /// A show counts as on screen for up to 11 s, and a load or show meanwhile is refused.
    bool showingGuard;
    /// A load that finds the record loading for nobody takes over the answer: the mediation's own preload may make
    /// the record busy just before its walk asks.
    bool adoptsRunningLoad;
    /// The loaded query answers 2 for an ad from a high-priority floor.
    bool highQuery;
    Delay delay;
    /// The plugin's show answer decides the show; otherwise a sent show counts as started.
    bool answerUsed;
    /// The record stops counting as loaded once its show is accepted.
    bool clearLoadedAtShow;
    Reward reward;
    Revenue revenue;
    /// The AdMob format code of a micro-unit paid report.
    int paidCode;
    /// Impression events, in order; a second unit logs none of them unless the kind pays a reward.
    std::array<std::string_view, 3> impressionEvents;
    /// Paid values of a second unit, and of the splash, are scaled by the configured shares and logged after this
    /// prefix; empty: not scaled.
    std::string_view shareLog;
    /// Click events, first and second unit; empty: none.
    std::string_view clickEvent, clickEvent2;
    /// Placement of a click or paid report whose show placement is too short; empty: the plugin's.
    std::string_view clickFallback;
    /// A close or failed show calls the mediation's close hook.
    bool closeHook;
};

} // namespace korvel

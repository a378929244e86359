#pragma once
// One full-screen ad kind of a network's plugin: the load walk over the record's floors, the show, and what the
// plugin's reports mean for the caller and the tracking hub. Every network's full-screen kinds, AdMob's included,
// run on it; the row says how a kind differs. Main thread only: clicks are posted here from the plugin's thread.

#include "platform/core/Handle.h"
#include "sdk/ads/core/AdPlacement.h"
#include "sdk/ads/core/plugin/FullScreenRow.h"
#include "sdk/ads/core/plugin/PluginReport.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace korvel {

class AdsBase;

/// A requested show delay as the channel takes it: queued when above 0, else sent at once.
[[nodiscard]] inline std::optional<float> queuedAfter(float seconds) {
    return seconds > 0 ? std::optional<float>(seconds) : std::nullopt;
}

/// A show command: the plugin's answer for the record's name, none without a plugin.
using ShowCommand = std::function<std::optional<bool>(const std::string& placement)>;

/// The owner's flags a full-screen channel keeps: the reward earned in the current show (rewarded kinds), and the
/// kind's new-ids flag, which makes the next floor failure restart at floor 0 once (none: no such flag).
struct FullScreenFlags {
    bool* reward = nullptr;
    bool* newIds = nullptr;
};

/// One show request: queued after that many seconds or sent at once, whether it is the mediation's second
/// full-screen unit, and a command that replaces the plugin's plain show for it.
struct FullScreenShow {
    std::optional<float> queuedAfter;
    bool second = false;
    ShowCommand command;
};

class FullScreenChannel {
public:
    /// What reaches the plugin: a load, whether it reached one; a show; and, for kinds that have it, the drop of a
    /// loaded ad.
    struct Plugin {
        std::function<bool(const std::string& placement, const std::string& adsId)> load;
        ShowCommand show;
        std::function<void(const std::string& placement)> clear;
    };
    using Lookup = std::function<AdPlacementFull*(const std::string& placement, bool is4Show)>;
    using Flags = FullScreenFlags;
    using Show = FullScreenShow;

    FullScreenChannel(AdsBase& owner, const FullScreenRow& row, PlacementTable<AdPlacementFull>& table, Lookup lookup,
                      Plugin plugin, Flags flags = {});

    [[nodiscard]] const FullScreenRow& row() const { return m_row; }
    PlacementTable<AdPlacementFull>& table() { return m_table; }

    void load(const std::string& placement, AdCallBack cb);
    void tryStep(AdPlacementFull& record);
    /// 0 not loaded, 1 loaded, 2 loaded from a high-priority floor (only for kinds whose query says so).
    [[nodiscard]] int loaded(const std::string& placement) const;
    /// Starts a show. False when refused, leaving the caller's earlier show as it was.
    bool show(const std::string& placement, const Show& request, AdCallBack cb);
    /// Drops a loaded ad that did not come from a high-priority floor.
    void clearLoaded(const std::string& placement);

    /// A report of the plugin, on the main thread.
    void onReport(PluginOutcome outcome, const PluginReport& report);
    /// Called when the record of a load reports loaded, before its caller hears it.
    std::function<void(const PluginReport&)> onLoaded;
    /// The ad-unit id of the last load sent, for plugins whose reports name none.
    [[nodiscard]] const std::string& lastId() const { return m_lastId; }
    /// Whether the show of this record that was accepted last is a second unit.
    [[nodiscard]] bool isSecond(const std::string& placement) const;

private:
    [[nodiscard]] bool busy(AdPlacementFull& record) const;
    [[nodiscard]] bool usable(const std::string& adsId) const;
    [[nodiscard]] std::string network(const PluginReport& report) const;
    [[nodiscard]] std::string reported(const PluginReport& report, bool forClickOrPaid) const;
    void loadFailed(AdPlacementFull& record);
    void showEnd(const PluginReport& report, bool dismissed);
    void revenue(const PluginReport& report);
    void micros(const PluginReport& report, bool second);
    void deliver(const AdCallBack& cb, std::initializer_list<AD_State> states) const;
    [[nodiscard]] bool rewarded() const { return m_row.reward != FullScreenRow::Reward::None; }

    Handle<AdsBase> m_owner;
    const FullScreenRow& m_row;
    PlacementTable<AdPlacementFull>& m_table;
    Lookup m_lookup;
    Plugin m_plugin;
    Flags m_flags;
    std::string m_lastId;
    /// Per record name: load starts, so a retry posted for an older load knows it is stale.
    std::unordered_map<std::string, unsigned> m_loadRuns;
    /// Per record name: the accepted show is a second unit.
    std::unordered_map<std::string, bool> m_second;
};

} // namespace korvel

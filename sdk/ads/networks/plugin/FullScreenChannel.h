#pragma once
// One full-screen ad kind of a network's plugin: the load walk over the record's ids, the show, and what the
// plugin's reports mean for the caller and the tracking hub. The row says how a network differs.

#include "platform/core/Handle.h"
#include "sdk/ads/core/AdPlacement.h"
#include "sdk/ads/core/plugin/PluginReport.h"
#include "sdk/ads/networks/plugin/FullScreenRow.h"

#include <functional>
#include <optional>
#include <string>

namespace korvel {

class AdsBase;

class FullScreenChannel {
public:
    /// What reaches the plugin: a load, whether it reached one; a show, the plugin's answer or none without one.
    struct Plugin {
        std::function<bool(const std::string& placement, const std::string& adsId)> load;
        std::function<std::optional<bool>(const std::string& placement)> show;
    };
    using Lookup = std::function<AdPlacementFull*(const std::string& placement, bool is4Show)>;

    /// `secondUnit` is the owner's flag that the current show belongs to the second interstitial channel.
    FullScreenChannel(AdsBase& owner, const FullScreenRow& row, PlacementTable<AdPlacementFull>& table, Lookup lookup,
                      Plugin plugin, bool* secondUnit);

    [[nodiscard]] const FullScreenRow& row() const { return m_row; }
    PlacementTable<AdPlacementFull>& table() { return m_table; }

    void load(const std::string& placement, AdCallBack cb);
    void tryStep(AdPlacementFull& record);
    [[nodiscard]] int loaded(const std::string& placement) const;
    /// Starts a show: at once, or queued after `queuedAfter` seconds. False when refused, leaving the caller's
    /// earlier show as it was.
    bool show(const std::string& placement, std::optional<float> queuedAfter, AdCallBack cb);

    /// A report of the plugin, on the main thread. Clicks are posted here from the plugin's thread.
    void onReport(PluginOutcome outcome, const PluginReport& report);
    /// Called when the record of a load reports loaded, before its caller hears it.
    std::function<void(const PluginReport&)> onLoaded;
    /// The ad-unit id of the last load sent, for plugins whose reports name none.
    [[nodiscard]] const std::string& lastId() const { return m_lastId; }

private:
    [[nodiscard]] std::string network(const PluginReport& report) const;
    [[nodiscard]] std::string reported(const PluginReport& report, bool forClickOrPaid) const;
    void loadFailed(AdPlacementFull& record);
    void showEnd(const PluginReport& report, bool dismissed);
    void revenue(const PluginReport& report);
    void deliver(const AdCallBack& cb, std::initializer_list<AD_State> states) const;
    [[nodiscard]] bool second() const { return m_secondUnit && *m_secondUnit; }

    Handle<AdsBase> m_owner;
    const FullScreenRow& m_row;
    PlacementTable<AdPlacementFull>& m_table;
    Lookup m_lookup;
    Plugin m_plugin;
    bool* m_secondUnit;
    std::string m_lastId;
    unsigned m_loadRun = 0;
};

} // namespace korvel

// Steps 5 to 8: default ad-unit ids, placement lists, floor lists and the A/B-test keys.

#include "sdk/services/LogEventManager.h"
#include "sdk/services/ObjectAdsCf.h"
#include "sdk/services/RemoteConfigParser.h"
#include "sdk/services/ServiceLinks.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"

namespace korvel {
namespace {

// Ties a network's member name in the remote object to its adapter and to the preference that
// holds its app-open id. hasFullImg tells handleId whether the network has a separate image
// interstitial id.
struct NetworkIds {
    std::string_view member;
    AdapterKey adapter;
    std::string_view openKey;
    bool hasFullImg;
};

constexpr NetworkIds kNetworks[] = {
    {"admob", AdapterKey::AdmobMy, "mem_df0_open_id", true},
    {"applovin", AdapterKey::ApplovinMax, "mem_df6_open_id", false},
    {"iron", AdapterKey::Iron, "mem_df3_open_id", false},
};

using C = ObjectAdsCf;

// The pointer to member lets one loop write the same field in the live configuration and in the
// parked copies.
struct PlacementKind {
    std::string_view kind;
    C::Text C::*member;
};

// Kinds are compared here as whole names, so "cf_full" does not catch "cf_fullRwInter".
// "cf_full_img" and "cf_immersive" are absent because parsePlacements deals with them before it
// reaches this table.
constexpr PlacementKind kPlacementKinds[] = {
    {"cf_openad", &C::adCfPlacementOpen},
    {"cf_banner", &C::adCfPlacementBanner},
    {"cf_native_bn", &C::adCfPlacementBnNt},
    {"cf_native_cl", &C::adCfPlacementNattiveCl},
    {"cf_banner_collapse", &C::adCfPlacementCollapse},
    {"cf_banner_rect", &C::adCfPlacementRect},
    {"cf_rect_native", &C::adCfPlacementRectNt},
    {"cf_native", &C::adCfPlacementNative},
    {"cf_nativefull", &C::adCfPlacementNtFull},
    {"cf_nativeicfull", &C::adCfPlacementNtIcFull},
    {"cf_full", &C::adCfPlacementFull},
    {"cf_fullRwInter", &C::adCfPlacementFullRwInter},
    {"cf_fullRwRw", &C::adCfPlacementFullRwRw},
    {"cf_gift", &C::adCfPlacementGift},
};

// Kinds are matched by a contained word, so "cf_openad" takes the "cf_open" branch. The app-open
// and image ids go to the preferences, the others straight to the adapter, and a kind that holds
// none of the words is ignored.
void handleId(const NetworkIds& network, std::string_view kind, const std::string& id) {
    auto& prefs = Prefs::current();
    // The words are tried in this order, so "cf_full_img" is the interstitial id where a network has no image id.
    if (contains(kind, "cf_banner")) {
        ServiceLinks::setAdId(network.adapter, AdIdKind::Banner, id);
    } else if (contains(kind, "cf_open")) {
        prefs.setString(network.openKey, id);
    } else if (network.hasFullImg && contains(kind, "cf_full_img")) {
        prefs.setString("mem_df_full_img_id", id);
    } else if (contains(kind, "cf_full")) {
        ServiceLinks::setAdId(network.adapter, AdIdKind::Full, id);
    } else if (contains(kind, "cf_gift")) {
        ServiceLinks::setAdId(network.adapter, AdIdKind::Gift, id);
    }
}

} // namespace

void RemoteConfigParser::parseDefaultIds() {
    const auto text = m_remote("admob_defaultid_android");
    if (text.empty()) return;
    const auto json = decodeRemoteObject(text, "admob_defaultid_android");
    for (const auto& member : *json.asObject()) {
        for (const auto& network : kNetworks) {
            // Networks outside the table are passed over without an error, so the server may list
            // more of them than this code knows.
            if (member.key != network.member) continue;
            const auto* ids = remoteObject(member.value, member.key);
            if (ids)
                for (const auto& id : *ids->asObject()) handleId(network, id.key, remoteString(id.value, id.key));
            // Set even when the network's value gave no object and no id was written.
            m_changed = true;
        }
    }
}

// Joins the placements of one ad kind into a single text, with "#" between placements and ","
// between name, priority index and list. For example, "splash" with index 2 and list "a" followed
// by "home" without an index and with list "b" gives "splash,2,a#home,-1,b".
void RemoteConfigParser::parsePlacements() {
    const auto text = m_remote("cf_ids_placement");
    if (text.empty()) return;
    const auto json = decodeRemoteObject(text, "cf_ids_placement");
    for (const auto& member : *json.asObject()) {
        const auto* placements = remoteObject(member.value, member.key);
        std::string placementString;
        std::string lastList;
        if (placements)
            for (const auto& placement : *placements->asObject()) {
                const auto* entry = remoteObject(placement.value, placement.key);
                if (!entry) throw ConfigError("placement " + placement.key + " is not an object");
                const auto* list = entry->find("list");
                // The list is required and its absence ends the parse, whereas a missing priority
                // index just becomes -1.
                if (!list) throw ConfigError("placement " + placement.key + " has no list");
                const auto* idx = entry->find("idx_high_priority");
                const int high = idx ? remoteInt(*idx, "idx_high_priority") : -1;
                // Declared outside the loop because "cf_immersive" needs the bare list afterwards.
                // With several placements the last one wins.
                lastList = remoteString(*list, "list");
                if (!placementString.empty()) placementString += "#";
                placementString += placement.key + "," + std::to_string(high) + "," + lastList;
            }
        m_changed = true;
        // This kind has no field in the configuration. Its text is stored in the preferences in
        // any case, and handed on at once only if the adapter is registered.
        if (member.key == "cf_full_img") {
            Prefs::current().setString("mem_ad_placement_low", placementString);
            if (ServiceLinks::adapterRegistered(AdapterKey::AdmobMyLower))
                ServiceLinks::admobLowInitIdLow(placementString);
            continue;
        }
        if (member.key == "cf_immersive") {
            Prefs::current().setString("mem_list_immirsive", lastList);
            ServiceLinks::googleInitListIds(lastList);
            continue;
        }
        // A kind with no placements arrives here as an empty text and clears the field in each
        // target. A kind that is not in the table changes no field.
        for (const auto& kind : kPlacementKinds)
            if (member.key == kind.kind)
                for (auto* target : targets()) target->*kind.member = placementString;
    }
}

// Entries are applied in the order the object yields them and write the same fields, so a country
// entry that follows "default" overrides the floors it names and inherits the rest. The flag picks
// the Yandex or the myTarget fields; the parsing is the same for both.
void RemoteConfigParser::parseFloors(std::string_view key, bool yandex) {
    const auto text = m_remote(key);
    if (text.empty()) return;
    const auto json = decodeRemoteObject(text, key);
    const std::string country = ServiceLinks::countryCode();
    for (const auto& member : *json.asObject()) {
        // The test for an empty country keeps an unknown country from matching entry keys through
        // an empty search text.
        if (member.key != "default" && (country.empty() || !contains(member.key, country))) continue;
        auto all = targets();
        // Relies on targets() putting the live configuration first; the parked copies do not get
        // the country code.
        if (member.key != "default") all.front()->countrycode = country;
        Log::info(std::string(yandex ? "korvelsdk: fir parserConfig yandex ecpm floor country="
                                     : "korvelsdk: fir parserConfig mytarget ecpm floor country=") +
                  member.key);
        const auto* floors = remoteObject(member.value, member.key);
        if (!floors) throw ConfigError("floor entry " + member.key + " is not an object");
        const std::pair<const char*, C::Text C::*> fields[] = {
            {"cf_banner", yandex ? &C::yandexStepFloorECPMBanner : &C::mytargetStepFloorECPMBanner},
            {"cf_full", yandex ? &C::yandexStepFloorECPMFull : &C::mytargetStepFloorECPMFull},
            {"cf_gift", yandex ? &C::yandexStepFloorECPMGift : &C::mytargetStepFloorECPMGift},
        };
        for (const auto& [name, field] : fields)
            if (const auto* value = floors->find(name)) {
                // The value is converted once, before any target is touched, so a bad one raises
                // while this field is still unchanged everywhere. Fields and entries already
                // handled keep their new values.
                const auto floor = remoteString(*value, name);
                for (auto* target : all) target->*field = floor;
            }
        m_changed = true;
    }
}

// Works in two stages: the first remote value names the keys, and each key is then a remote value
// of its own. The new list must be set before the loop reads it. With no new list, the keys
// already held are looked up again.
void RemoteConfigParser::parseABTestKeys() {
    const auto text = m_remote("cf_log_ab_test_key");
    if (!text.empty()) LogEventManager::SetABTestKey(text);
    // Unset keys (a first run, or a bad text) count as none.
    for (const auto& name : LogEventManager::ABTestKeys.value_or(std::vector<std::string>{})) {
        if (name.empty()) continue;
        const auto value = m_remote(name);
        // Stored under the test's own name. An empty remote value leaves the earlier stored one in
        // place.
        if (!value.empty()) Prefs::current().setString(name, value);
    }
}

} // namespace korvel

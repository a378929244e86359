// Steps 2 to 4: media-source names and the two region tables of the ads configuration.

#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/ObjectAdsCf.h"
#include "sdk/services/RegionWait.h"
#include "sdk/services/RemoteConfigParser.h"
#include "sdk/services/ServiceLinks.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"

namespace korvel {
namespace {

// Tells a row how its region entry relates to this player. Rows also run on entries that match
// nothing yet, so a row with effects outside the target configuration has to look at this first.
struct RowContext {
    bool matches = false;
    bool isDefault = false;
};

/// One remote setting of a region entry: applied to a target configuration, or once for its side effects.
struct RegionRow {
    // Both the member looked up in the region entry and the name passed to the value readers.
    std::string name;
    std::function<void(ObjectAdsCf&, const JsonValue&, const RowContext&)> apply;
    // For effects that belong to the app: applyRows then calls the row for its first target and
    // not for the others.
    bool once = false;
};

using C = ObjectAdsCf;

// The lambda captures the name and the member pointer by value, because the row outlives this call
// in a static table.
RegionRow intRow(std::string name, int C::*member) {
    return {name, [member, name](C& c, const JsonValue& v, const RowContext&) { c.*member = remoteInt(v, name); }};
}

RegionRow msRow(std::string name, int C::*member) {
    // Reads through remoteMillis where intRow stores the number as given, so the choice of builder
    // decides the unit of the field.
    return {name, [member, name](C& c, const JsonValue& v, const RowContext&) { c.*member = remoteMillis(v, name); }};
}

/// A text member assigned first, then its parser given the assigned member.
RegionRow textRow(std::string name, C::Text C::*member, std::function<void(C&, const C::Text&)> parse) {
    return {name, [member, parse, name](C& c, const JsonValue& v, const RowContext&) {
                // If the value is bad the exception comes before the assignment, so the raw text
                // and what was parsed from it both stay as they were.
                c.*member = remoteString(v, name);
                parse(c, c.*member);
            }};
}

/// The interval list of the collapsible banner or of the interstitial.
RegionRow intervalRow(std::string name, C::Text C::*member, bool isFull) {
    return textRow(std::move(name), member,
                   [isFull](C& c, const C::Text& text) { c.parserIntervalnumoverShow(text, isFull); });
}

// Matching covers the default entry too, since parseRegions marks that entry as a match.
enum class Entries { Matching, DefaultOnly };

/// A setting of the app rather than of a configuration: taken from a matching (or only the default) entry, kept in
/// the preferences under its own name and handed on.
RegionRow appIntRow(std::string name, Entries from, std::function<void(int)> push) {
    return {name, [name, from, push](C&, const JsonValue& v, const RowContext& row) {
                // Without this check an entry parked for another country or campaign would change
                // a setting of the running app. If several entries pass, the last one applied
                // wins.
                if (!(from == Entries::DefaultOnly ? row.isDefault : row.matches)) return;
                const int value = remoteInt(v, name);
                Prefs::current().setInt(name, value);
                push(value);
            }};
}

// Built on first use and shared afterwards. Settings are applied in the order of this table, not
// in the order of the members in the remote object.
const std::vector<RegionRow>& regionRows() {
    static const std::vector<RegionRow> rows = {
        intRow("maskAdsStatus", &C::maskAdsStatus),
        intRow("bnReload", &C::timeReloadBanner),
        intRow("bnChangeCl", &C::timeChangeCl2Banner),
        intRow("bnAutoReload", &C::timeAutoReloadBanner),
        intRow("bnclAutoReload", &C::timeAutoReloadBannerCl),
        intRow("bnclTypeAutoReload", &C::typeAutoReloadBannerCl),
        intRow("Sdk_version_show_banner", &C::verShowBanner),
        textRow("step_show_banner", &C::stepShowBanner, &C::parSerStepBN),
        intRow("bn_session_start", &C::bnSessionShow),
        intRow("bn_time_start", &C::bnTimeStartShow),
        intervalRow("interval_showcl", &C::clIntervalnumover, /*isFull=*/false),
        {"step_show_native",
         [](C& c, const JsonValue& v, const RowContext&) { c.parSerStepNative(remoteString(v, "step_show_native")); }},
        intRow("fullTotalOfday", &C::fullTotalOfday),
        intRow("fullLevelStart", &C::fullLevelStart),
        intRow("fullSessionStart", &C::fullSessionStart),
        intRow("fullTimeStart", &C::fullTimeStart),
        intRow("fullFlagFor2vscl", &C::fullFlagFor2vscl),
        intRow("fullNtIsIc", &C::fullNtIsIc),
        intRow("defaultFullNumover", &C::fullDefaultNumover),
        intRow("fullShowPlaying", &C::fullShowPlaying),
        textRow("fullExcluseRun", &C::excluseFullrunning, &C::parSerExcluseFull),
        msRow("fullDeltatime", &C::fullDeltatime),
        msRow("fullImgDeltatime", &C::fullImgDeltatime),
        intRow("loadMaxLow", &C::isLoadMaxLow),
        intervalRow("interval_showfull", &C::fullIntervalnumover, /*isFull=*/true),
        textRow("steplevel_showfull", &C::fullStepLevel, &C::parserFullStepLevelShow),
        textRow("step_show_full", &C::stepShowFull, &C::parSerStepFull),
        textRow("logic_fullrw", &C::cfFullRw, &C::parserFullRw),
        intRow("deltaLose", &C::fullDeltaLose), // a count of losses, not seconds
        msRow("deltaTimeFullGift", &C::fullDeltaTime4Gift),
        {"cf_day_active",
         [](C& c, const JsonValue& v, const RowContext&) { c.parserDayActive(remoteObject(v, "cf_day_active")); }},
        intRow("giftTotalOfday", &C::giftTotalOfday),
        msRow("giftDeltatime", &C::giftDeltatime),
        textRow("step_show_gift", &C::stepShowGift, &C::parSerStepGift),
        {"special_con",
         [](C& c, const JsonValue& v, const RowContext&) { c.parSerSpecial(remoteObject(v, "special_con")); }},
        intRow("cf_open_ad_typen", &C::OpenAdShowtype), // The server keys on this spelling.
        intRow("cf_open_ad_showat", &C::OpenAdShowat),
        intRow("cf_open_ad_show_firstopen", &C::OpenAdIsShowFirstOpen),
        intRow("cf_open_ad_deltime", &C::OpenAdDelTimeOpen), // kept as given: compared with a gap in ms
        intRow("cf_open_ad_timestart", &C::OpenAdTimeShowStart),
        intRow("cf_open_ad_level_show", &C::OpenadLvshow),
        intRow("cf_open_ad_wait_first", &C::OpenAdTimeWaitShowFirst),
        intRow("cf_open_ad_timebg", &C::OpenAdTimeBg),
        appIntRow("cf_open_newlogicn", Entries::Matching, ServiceLinks::setIsNewlogFirtOpen),
        intRow("cf_type_myopenad", &C::typeMyopenAd),
        {"cf_logic_iron",
         [](C&, const JsonValue& v, const RowContext& row) {
             if (!row.matches) return;
             // For any other media source the value is not read and 0 is stored and pushed, so a
             // matching entry that carries this setting also resets an earlier non-zero value.
             const int value = AppsFlyerHelperScript::sourceMatches("ir") ? remoteInt(v, "cf_logic_iron") : 0;
             Prefs::current().setInt("mem_cf_login_iron", value);
             ServiceLinks::setStatusLogicIron(value);
         }},
        appIntRow("is_log_admob_va2af", Entries::DefaultOnly,
                  [](int value) { FIRhelper::isLogAdmobRevenueAppsFlyer = value; }),
        appIntRow("is_log_admob_va2af_me", Entries::DefaultOnly,
                  [](int value) { FIRhelper::isLogAdmobRevenueAppsFlyerinMe = value; }),
        appIntRow("ad_va_divide", Entries::DefaultOnly, [](int value) { FIRhelper::AdmobRevenewDivide = value; }),
    };
    return rows;
}

// Stores a text under a preference key that may differ from the remote name, then pushes it to the
// live adapters. It is marked to run once because the effect does not depend on the target
// configuration.
RegionRow storeRow(std::string name, std::string key, std::function<void(const std::string&)> push) {
    return {name,
            [name, key, push](C&, const JsonValue& v, const RowContext&) {
                const auto text = remoteString(v, name);
                Prefs::current().setString(key, text);
                push(text);
            },
            true};
}

// The rows of the second table. None of them reads the row context, so the caller must filter out
// foreign entries before applying them.
const std::vector<RegionRow>& region2Rows() {
    static const std::vector<RegionRow> rows = {
        intRow("full2LevelStartn", &C::full2LevelStart), // The server keys on this spelling.
        intRow("full2StartTime", &C::full2Starttime),
        intRow("full2SessionTime", &C::full2Sessiontime),
        intRow("full2CountFull", &C::full2CountFull),
        msRow("full2Deltatime", &C::full2Deltatime),
        intRow("full2TypeShow", &C::full2TypeShow),
        intRow("full2FlagVn", &C::full2Flag4VN),
        intRow("full2Numover", &C::full2Numover),
        textRow("full2Step", &C::full2StepShow, &C::parSerStepFull2),
        storeRow("cf_ntfull_click", "mem_cf_ntfull_lic",
                 [](const std::string& text) {
                     // The first call is made in any case, the second only when its adapter is
                     // registered. The stored text is there either way.
                     ServiceLinks::admobSetCfNtFull(text);
                     if (ServiceLinks::adapterRegistered(AdapterKey::ApplovinMaxMy)) ServiceLinks::maxSetCfNtFull(text);
                 }),
        storeRow("cf_ntfbfull_click", "mem_cf_ntfbfull_lic",
                 [](const std::string& text) {
                     if (ServiceLinks::adapterRegistered(AdapterKey::Fb)) ServiceLinks::fbSetCfNtFull(text);
                 }),
        storeRow("cf_nt_dayclick", "mem_cf_nt_dayflic",
                 [](const std::string& text) { ServiceLinks::admobSetCfNtdayClick(text); }),
    };
    return rows;
}

// A setting missing from the entry leaves the target's value alone, which lets a country entry
// hold just its differences from the default. With a live configuration and two parked copies, an
// ordinary row runs three times and a once row a single time.
void applyRows(const std::vector<RegionRow>& rows, const JsonValue& settings, const std::vector<ObjectAdsCf*>& targets,
               const RowContext& context) {
    for (const auto& row : rows) {
        const auto* value = settings.find(row.name);
        if (!value) continue;
        for (auto* target : targets) {
            row.apply(*target, *value, context);
            if (row.once) break;
        }
    }
}

// Returns a reference into the decoded document, so the caller must keep that document alive while
// it uses the settings.
const JsonValue& entrySettings(const JsonMember& member) {
    if (!member.value.asObject()) throw ConfigError("region " + member.key + " is not an object");
    return member.value;
}

// The campaign spec of the key that matches the stored campaign, or empty. A "cany" prefix matches any campaign.
std::string campaignSpec(const std::string& key, const std::string& campaign) {
    // A key can hold several specs separated by commas, and the first that fits is returned with
    // its original letter case. For the campaign "fb_us_1", the part "FB_any" is lowered and cut
    // to the prefix "fb", which matches "fb_", so the result is "FB_any".
    for (const auto& part : split(key, ',', SplitMode::DropEmpty)) {
        const auto pieces = split(toLower(part), '_');
        // The first piece alone, or the first two unless the second is "any". So "fb_us_ir" gives
        // "fb_us", while "cany_any_ir" gives "cany" with "ir" left as the source.
        const std::string prefix = pieces.size() < 2 || pieces[1] == "any" ? pieces[0] : pieces[0] + "_" + pieces[1];
        // The added "_" forces a match on whole pieces: "fb_us" fits "fb_us_1" but not "fb_usa_1".
        // With an empty campaign only the "cany" prefix can pass.
        if (prefix != "cany" && !campaign.starts_with(prefix + "_")) continue;
        // A third piece also demands that media source. If it does not match, the search goes on
        // with the next part of the key.
        if (pieces.size() < 3 || AppsFlyerHelperScript::sourceMatches(pieces[2])) return part;
    }
    return {};
}

} // namespace

// The scratch configuration is created once and then reused, so later steps of the same parser see
// what earlier ones wrote to it.
ObjectAdsCf& RemoteConfigParser::live() {
    if (auto* config = ServiceLinks::editConfig()) return *config;
    if (!m_scratch) m_scratch = std::make_unique<ObjectAdsCf>("default", "default");
    return *m_scratch;
}

// The live configuration is always first, and callers use front() on that ground. The pointers do
// not own anything; the parked copies stay owned by the wait list.
std::vector<ObjectAdsCf*> RemoteConfigParser::targets() {
    std::vector<ObjectAdsCf*> all{&live()};
    if (auto* parked = ServiceLinks::regionWait(false))
        for (auto& entry : *parked)
            if (entry.own) all.push_back(entry.own.get());
    return all;
}

void RemoteConfigParser::parseMediaSources() {
    const auto text = m_remote("map_media_source");
    if (text.empty()) return;
    // If there is no attribution object the names are dropped here; this step does not store them.
    if (auto* attribution = AppsFlyerHelperScript::Instance.tryGet()) attribution->mapNewMediaSource(text);
}

// Applies the matching entries to the live configuration in document order, so later ones override
// earlier ones. While attribution data is still missing, the entries are also parked, because one
// that matches nothing now may match the campaign later. Once the data is there, nothing is parked
// and the first campaign match ends the loop.
void RemoteConfigParser::parseRegions() {
    const auto text = m_remote("ads_region_android");
    if (text.empty()) return;
    const auto json = decodeRemoteObject(text, "ads_region_android");
    const std::string country = ServiceLinks::countryCode();
    const std::string campaign = ServiceLinks::attribution(AttributionField::MediaCampain).value_or("");
    const bool arrived = AppsFlyerHelperScript::dataArrived();
    for (const auto& member : *json.asObject()) {
        const auto& key = member.key;
        const auto& settings = entrySettings(member);
        auto& current = live();
        // Stays null until the default, the country or the campaign claims the entry; null after
        // those tests means no match.
        ObjectAdsCf* target = nullptr;
        std::shared_ptr<ObjectAdsCf> own;
        RowContext context{.isDefault = key == "default"};
        if (context.isDefault) {
            target = &current;
            context.matches = true;
            Log::info("korvelsdk: fir parserConfig ads curr cf country1=" + key);
        } else if (!country.empty() && contains(key, country)) {
            target = &current;
            current.countrycode = country;
            context.matches = true;
            Log::info("korvelsdk: fir parserConfig ads curr cf country2=" + key + " GameHelper_countryCode=" + country);
        }
        // Tested for entries already claimed by country or default as well, because the result
        // also decides whether the loop stops below.
        const std::string spec = campaignSpec(key, campaign);
        if (!spec.empty()) {
            target = &current;
            current.mediaCampain = campaign;
            context.matches = true;
            Log::info("korvelsdk: fir parserConfig ads curr cf country3=" + key + " campar=" + spec);
        }
        if (!target) {
            // With the attribution data present no later match can come, so the entry is skipped
            // instead of copied.
            if (arrived) continue;
            own = std::make_shared<ObjectAdsCf>("default", "default");
            // The copy starts from the live configuration as it stands at this entry, so settings
            // the entry lacks come from the entries applied before it. Moving "default" behind
            // other entries would change what their copies hold.
            own->coppyFromOther(&current);
            target = own.get();
            Log::info("korvelsdk: fir parserConfig ads curr cf country4=" + key + " obads=null");
        }
        // Must run before the entry is parked or the loop is left. For a parked copy the context
        // says no match, which holds back the settings of the app.
        applyRows(regionRows(), settings, {target}, context);
        if (!arrived) {
            // For an entry that matched, the pointer is still null, and that is the mark for the
            // live configuration.
            if (auto* parked = ServiceLinks::regionWait(key != "default")) parked->push_back({key, own});
        } else if (!spec.empty()) {
            if (context.matches) m_changed = true;
            // Keeps later entries from overwriting the campaign's settings. With campaign
            // "fb_us_1" and the entries "default", "fb_any" and "VN", the first two are applied
            // and "VN" is not looked at.
            break;
        }
        // Entries that were only parked do not count as a change, because the live configuration
        // is untouched.
        if (context.matches) m_changed = true;
    }
}

// Unlike the first table, this one matches by default and country only and parks nothing. Its
// settings go to the live configuration and to the parked copies alike, so it has to run after
// parseRegions has filled the wait list.
void RemoteConfigParser::parseRegions2() {
    const auto text = m_remote("ads_region2_android");
    if (text.empty()) return;
    const auto json = decodeRemoteObject(text, "ads_region2_android");
    const std::string country = ServiceLinks::countryCode();
    for (const auto& member : *json.asObject()) {
        const auto& key = member.key;
        if (key != "default") {
            if (country.empty() || !contains(key, country)) continue;
        }
        // Checked after the country filter, so a malformed entry for another country does not end
        // the parse.
        const auto& settings = entrySettings(member);
        auto all = targets();
        if (key != "default") all.front()->countrycode = country;
        Log::info("korvelsdk: fir parserfull2 country=" + key);
        applyRows(region2Rows(), settings, all, {.matches = true, .isDefault = key == "default"});
        m_changed = true;
    }
}

} // namespace korvel

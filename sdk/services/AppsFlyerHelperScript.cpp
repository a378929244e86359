/*
 * Keeps the media source and campaign in two places, the ServiceLinks attribution values and the
 * preferences, and fills both from conversion data and from deep links. onCreate() registers the
 * live object, onStart() configures the client, and checkStartAF() starts it a second later.
 * Conversion data and deep links that are accepted set isGetData and tell checkCampain() whether
 * something changed. The static event and revenue methods need no live object; they go to the
 * current client and do nothing without one.
 */
#include "sdk/services/AppsFlyerHelperScript.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/LogEventApi.h"
#include "sdk/services/ServiceLinks.h"
#include "sdk/services/ServicesState.h"

#include <fmt/core.h>

namespace korvel {
namespace {

constexpr const char* kServiceHost = "attribution.korvel.invalid";

// The starting table only: onCreate copies it into dicMediaSource, and mapNewMediaSource changes
// that copy.
const AppsFlyerHelperScript::Texts kShortCodes = {
    {"gg", "googleadwords_int"}, {"min", "mintegral_int"},        {"apl", "applovin_int"},
    {"fb", "Facebook Ads"},      {"uni", "unityads_int"},         {"cpr", "af_cross_promotion"},
    {"ir", "ironsource_int"},    {"tik1", "bytedanceglobal_int"}, {"ret", "restricted"},
    {"asa", "Apple Search Ads"}, {"mvis", "mobvista_int"},        {"tik2", "tiktokglobal_int"},
    {"tap", "tapjoy_int"},
};

// Ties a key of the conversion JSON to the preference that stores its value and the attribution
// field it sets.
struct ConversionKey {
    std::string_view key;
    const char* stored;
    AttributionField field;
    bool keepsUnknown; ///< false: a value that says "unknown" does not replace the known one
};

constexpr ConversionKey kConversionKeys[] = {
    {"media_source", "mem_af_media_source", AttributionField::MediaSource, false},
    {"campaign", "mem_af_media_campain", AttributionField::MediaCampain, false}, // The server keys on this spelling.
    {"af_adset", "mem_af_adset", AttributionField::AfAdset, true},
    {"af_ad", "mem_af_ad", AttributionField::AfAd, true},
    {"af_ad_id", "mem_af_ad_id", AttributionField::AfAdId, true},
};

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (end.size() > text.size()) return false;
    const auto tail = text.substr(text.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        // Only ASCII capitals are folded: 'A' is 65 and becomes 97, 'a'. Other bytes must match
        // exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(tail[i]) != lower(end[i])) return false;
    }
    return true;
}

// A conversion value as text, as the service's own map hands it on: a text as it is, nothing for null, True or False,
// a number in its shortest form; a nested value as compact JSON.
std::string valueText(const JsonValue& value) {
    switch (value.kind()) {
    case JsonValue::Kind::Null: return {};
    case JsonValue::Kind::Bool: return std::string(boolText(*value.asBool()));
    case JsonValue::Kind::Int: return std::to_string(*value.asInt64());
    case JsonValue::Kind::Double: return formatDouble(*value.asDouble());
    case JsonValue::Kind::String: return *value.asString();
    case JsonValue::Kind::Array:
    case JsonValue::Kind::Object: break;
    }
    return value.dump();
}

// The live attribution value wins over the stored preference, and "unknow" is the answer when
// neither exists.
std::string currentAttribution(AttributionField field, const char* stored) {
    return ServiceLinks::attribution(field).value_or(Prefs::current().getString(stored, "unknow"));
}

} // namespace

Handle<AppsFlyerHelperScript> AppsFlyerHelperScript::Instance;

Event<bool, std::string>& AppsFlyerHelperScript::OnConversionDataDone() {
    static Event<bool, std::string> event;
    return event;
}

void AppsFlyerHelperScript::resetStatics() {
    // The event is a function-local static that outlives the component, so its subscribers must be
    // dropped along with the handle.
    Instance.reset();
    OnConversionDataDone().clear();
}

void AppsFlyerHelperScript::onCreate() {
    enlistServicesState();
    if (Instance) return;
    Instance = this;
    dicMediaSource = kShortCodes;
}

void AppsFlyerHelperScript::onStart() {
    // An object that did not become Instance must not configure or start the shared client.
    if (Instance.tryGet() != this) return;
    if (auto* client = AttributionClient::current()) {
        client->setDebug(isDebug);
        client->setHost("", kServiceHost);
        isGetData = false;
        // With getConversionData off the client gets no listener, so conversion results do not
        // reach this object through it.
        client->init(devKey, appID, getConversionData ? this : nullptr);
        client->setDeepLinkHandler([this](const DeepLinkResult& result) { OnDeepLink(result); });
    }
    // Cleared before the delayed start, which would otherwise only log. If something calls
    // checkStartAF() within that second, the client starts then and the delayed call finds the
    // flag set.
    isStartAf = false;
    invoke("checkStartAF", 1, [this] { checkStartAF(); });
}

void AppsFlyerHelperScript::onDestroy() {
    // The client may hold this object as its listener, so it is told to let go before the object
    // is gone.
    if (auto* client = AttributionClient::current()) client->detach(this);
}

void AppsFlyerHelperScript::checkStartAF() {
    if (isStartAf) {
        Log::info("korvelsdk: AF checkStartAF is started");
        return;
    }
    Log::info("korvelsdk: AF checkStartAF start");
    // Set whether or not a client exists, so later calls do not try again until onStart clears it.
    isStartAf = true;
    if (auto* client = AttributionClient::current()) client->start();
}

// Finds the full name for the short code and compares it with the end of the current source. For
// "apl" the name is "applovin_int", so the sources "applovin_int" and "x_applovin_int" both match.
// A missing or unlisted code gives false.
bool AppsFlyerHelperScript::checkSameSource(const std::optional<std::string>& shortCode) const {
    if (!shortCode) return false;
    const auto source = currentAttribution(AttributionField::MediaSource, "mem_af_media_source");
    for (const auto& [code, name] : dicMediaSource)
        if (code == *shortCode) return endsWithIgnoringCase(source, name); // sources are stored in lower case
    return false;
}

bool AppsFlyerHelperScript::sourceMatches(std::string_view shortCode) {
    auto* self = Instance.tryGet();
    return self && self->checkSameSource(std::string(shortCode));
}

bool AppsFlyerHelperScript::dataArrived() {
    auto* self = Instance.tryGet();
    return self && self->isGetData;
}

// Reads "code,name;code,name" and merges it into dicMediaSource: "tap,new_int;zz,other_int"
// renames the entry for "tap" and appends "zz". A piece without exactly two non-empty parts is
// skipped, so a name cannot contain a comma or semicolon. Blanks are not trimmed.
void AppsFlyerHelperScript::mapNewMediaSource(std::string_view data) {
    for (const auto& piece : split(data, ';')) {
        const auto pair = split(piece, ',');
        if (pair.size() != 2 || pair[0].empty() || pair[1].empty()) continue;
        // Replacing in place keeps each code unique, which matters because checkSameSource stops
        // at the first entry with the code.
        auto found = std::find_if(dicMediaSource.begin(), dicMediaSource.end(),
                                  [&](const auto& entry) { return entry.first == pair[0]; });
        if (found != dicMediaSource.end())
            found->second = pair[1];
        else
            dicMediaSource.emplace_back(pair[0], pair[1]);
    }
}

// Stores the known keys, optionally sends the whole result to the event log, then reports what
// changed. Empty text, or text that is not a JSON object, stores nothing and raises no event.
void AppsFlyerHelperScript::onConversionDataSuccess(const std::string& data) {
    if (data.empty()) return;
    const auto json = parseJson(data);
    const auto* members = json ? json->asObject() : nullptr;
    if (!members) {
        Log::info("korvelsdk: AF data conversion is not a JSON object");
        return;
    }
    auto& prefs = Prefs::current();
    // Must be read before the loop, which overwrites both preferences; the change tests below
    // compare against them.
    const auto previousSource = prefs.getString("mem_af_media_source", "UnKnown");
    const auto previousCampaign = prefs.getString("mem_af_media_campain", "UnKnown");
    // Built by hand as JSON with every value as text. While only the brace is there the size is 1
    // and no comma is added, so {"campaign":"x","af_ad_id":7} becomes {"campaign ":"x","af_ad_id
    // ":"7"}.
    std::string conversionText = "{";
    for (const auto& member : *members) {
        if (member.key.empty()) continue;
        const auto* text = member.value.asString();
        for (const auto& key : kConversionKeys) {
            // Only string values set attribution; numbers and nested values still reach the log
            // text through valueText.
            if (member.key != key.key || !text) continue;
            const auto lower = toLower(*text);
            // An "unknown" anywhere in a new source or campaign leaves the earlier value in force,
            // while the ad and adset fields take it as it is.
            if (!key.keepsUnknown && contains(lower, "unknown")) continue;
            ServiceLinks::setAttribution(key.field, lower);
            prefs.setString(key.stored, lower);
        }
        if (isLogCon > 0) {
            const std::string value = valueText(member.value);
            Log::info("korvelsdk: AF data conversion key=" + member.key + ", value=" + value);
            // Each key keeps the blank after it: the server's reports read it so. Keys and values come from outside,
            // so they are escaped.
            conversionText += std::string(conversionText.size() > 1 ? ",\"" : "\"") + eventText(member.key) + " \":\"" +
                              eventText(value) + "\"";
        }
    }
    // Checked after the loop so that it sees the source just stored.
    if (!checkSameSource(std::string("ir"))) ServiceLinks::setStatusLogicIron(0);
    // isLogCon counts the results still to be logged. It starts at 1, so by default only the first
    // one goes out.
    if (isLogCon > 0) {
        LogEventApi::Instance().LogEvent(MyEventLog::AdsMaxConversionData, conversionText + "}", true);
        --isLogCon;
    }
    // Read back rather than taken from the JSON, because a missing or refused key leaves an
    // earlier value standing.
    const auto source = currentAttribution(AttributionField::MediaSource, "mem_af_media_source");
    const auto campaign = currentAttribution(AttributionField::MediaCampain, "mem_af_media_campain");
    bool sourceChanged = false;
    bool campaignChanged = false;
    // A source of 3 characters or fewer is stored but not announced as new. "facebook ads" is
    // announced as "af_source_facebook_ads".
    if (source != previousSource && charCount(source) > 3) {
        sourceChanged = true;
        FIRhelper::logEvent("af_source_" + std::string(cut(replaceAll(source, " ", "_"), 25)));
        Log::info("korvelsdk: AF Rcv new mediaSource=" + source);
    }
    if (campaign != previousCampaign && charCount(campaign) > 3) {
        campaignChanged = true;
        FIRhelper::logEvent("af_cam_" + std::string(cut(campaign, 25)));
        Log::info("korvelsdk: AF Rcv new meiaCampain=" + campaign);
    }
    // Set before checkCampain and the event, so code they call already sees dataArrived() as true.
    isGetData = true;
    ServiceLinks::checkCampain(sourceChanged || campaignChanged);
    Log::info("korvelsdk: AF mediaSource=" + source + ", meiaCampain=" + campaign);
    OnConversionDataDone().raise(true, data);
}

void AppsFlyerHelperScript::onConversionDataFail(const std::string& error) {
    Log::info("didReceiveConversionDataWithError: " + error);
    // A failure leaves the stored attribution and isGetData as they were.
    OnConversionDataDone().raise(false, error);
}

void AppsFlyerHelperScript::onAppOpenAttribution(const std::string& data) {
    Log::info("onAppOpenAttribution: " + data);
}

void AppsFlyerHelperScript::onAppOpenAttributionFailure(const std::string& error) {
    Log::info("onAppOpenAttributionFailure: " + error);
}

// Takes the campaign from "deep_link_value", and the media source from its third piece when that
// is a known short code. A result without that value, or with fewer than 4 characters in it,
// changes nothing.
void AppsFlyerHelperScript::OnDeepLink(const DeepLinkResult& result) {
    if (result.status != DeepLinkStatus::Found) return;
    const auto found = std::find_if(result.values.begin(), result.values.end(),
                                    [](const auto& entry) { return entry.first == "deep_link_value"; });
    if (found == result.values.end() || charCount(found->second) < 4) return;
    const std::string& value = found->second;
    auto& prefs = Prefs::current();
    // For "iap_any_apl_D7" the pieces are "iap", "any", "apl" and "d7", and "apl" gives the source
    // "applovin_int". The text is lowered first, so only codes kept in lower case in
    // dicMediaSource can be found.
    const auto pieces = split(toLower(value), '_');
    if (pieces.size() >= 3 && charCount(pieces[2]) > 1)
        for (const auto& [code, name] : dicMediaSource)
            if (code == pieces[2]) {
                ServiceLinks::setAttribution(AttributionField::MediaSource, name);
                prefs.setString("mem_af_media_source", name);
            }
    // Read before the new campaign overwrites it, since the comparison below needs the old one.
    const auto previousCampaign = prefs.getString("mem_af_media_campain", "UnKnown");
    // A deep-link campaign keeps the case it came in.
    ServiceLinks::setAttribution(AttributionField::MediaCampain, value);
    prefs.setString("mem_af_media_campain", value);
    // When the link names no known source, this writes the current one back, which is "unknow" if
    // none was ever set.
    prefs.setString("mem_af_media_source", currentAttribution(AttributionField::MediaSource, "mem_af_media_source"));
    const bool changed = previousCampaign != value;
    ServiceLinks::checkCampain(changed);
    // The prefix takes 8 of the 38 characters, which leaves 30 for the campaign.
    if (changed) FIRhelper::logEvent(std::string(cut("af_depl_" + value, 38)));
    isGetData = true;
}

Routine AppsFlyerHelperScript::test4Editor() {
    co_await seconds(0.04f);
    // Fills both stores as a real result would, but does not raise OnConversionDataDone.
    ServiceLinks::setAttribution(AttributionField::MediaSource, "applovin_int");
    ServiceLinks::setAttribution(AttributionField::MediaCampain, "iap_any_apl_D7_abc_xyzmn");
    Prefs::current().setString("mem_af_media_source", "applovin_int");
    Prefs::current().setString("mem_af_media_campain", "iap_any_apl_D7_abc_xyzmn");
    isGetData = true;
    ServiceLinks::checkCampain(true);
    Log::info("korvelsdk: AF testttttttttttttt eeeeeeeeeeeeeeeeeditorrrrrr");
}

void AppsFlyerHelperScript::logEvent(const std::string& name, const std::optional<Texts>& params) {
    if (auto* client = AttributionClient::current()) client->logEvent(name, params.value_or(Texts{}));
}

void AppsFlyerHelperScript::logAdRevenue(std::string_view placement, AFMediationNetwork mediaNet,
                                         std::string_view adSource, std::string_view adformat,
                                         std::string_view adunitId, std::string_view countrycode, double revenue,
                                         std::string_view currency) {
    auto* client = AttributionClient::current();
    if (!client) return;
    AdRevenueReport report{
        .monetizationNetwork = std::string(adSource), .currency = std::string(currency), .revenue = revenue};
    report.extra = {
        {"placement", std::string(placement)}, {"ad_type", std::string(adformat)}, {"ad_unit", std::string(adunitId)}};
    if (!countrycode.empty()) report.extra.emplace_back("country", std::string(countrycode));
    // These networks keep their own number and the others go out as GoogleAdMob: ApplovinMax is
    // reported as 3, Unity as 1 rather than 11.
    const bool passes = mediaNet == AFMediationNetwork::IronSource || mediaNet == AFMediationNetwork::ApplovinMax ||
                        mediaNet == AFMediationNetwork::Custom || mediaNet == AFMediationNetwork::DirectMonetization;
    report.mediationNetwork = static_cast<std::uint64_t>(passes ? mediaNet : AFMediationNetwork::GoogleAdMob);
    client->logAdRevenue(report);
}

// Sends the general event for each level and a numbered one only when the rules match: level 7
// gives "Level_success_0007". The padding is a minimum, so level 12345 keeps its five digits.
void AppsFlyerHelperScript::logLevelAchieve(int lv, std::string_view rules) {
    const Texts params = {{"af_level", std::to_string(lv)}};
    logEvent("af_level_achieved", params);
    if (isMatchRules(lv, std::string(rules))) logEvent(fmt::format("Level_success_{:04d}", lv), params);
}

// Rules are comma-separated entries "first-last:step" or "first:step". With "1-10:-1,20-100:10",
// level 7 matches because -1 takes the whole range, level 30 matches because 30 % 10 is 0, and
// level 35 does not. Levels between ranges, such as 15, match nothing.
bool AppsFlyerHelperScript::isMatchRules(int lv, const std::optional<std::string>& rules) {
    if (!rules) return false;
    for (const auto& entry : split(*rules, ',')) {
        const auto parts = split(entry, ':');
        if (parts.size() != 2) continue;
        const auto range = split(parts[0], '-');
        const int first = parseInt(range[0]).value_or(0);
        // Without a readable positive last level the range has no upper end.
        const int last = range.size() > 1 ? parseInt(range[1]).value_or(0) : -1;
        if (first <= 0 || first > lv) continue;
        if (last > 0 && last < lv) continue;
        // The ends of a range match whatever the step says: "5-50:10" takes 5 as well as 10, 20
        // and so on. The step counts from 0, not from the first level, so 15 is left out.
        if (lv == first || lv == last) return true;
        const auto step = parseInt(parts[1]);
        // The first range holding the level decides, and later entries are not tried. Refusing 0
        // here also keeps it out of the modulo below.
        if (!step || *step == 0) return false;
        return *step == -1 || lv % *step == 0;
    }
    return false;
}

} // namespace korvel

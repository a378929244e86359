// Paid impressions: each becomes attribution revenue, the "ad_impression" event and a step of the two revenue sums
// that raise the value-threshold events.

#include "sdk/services/FIRhelper.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"
#include "sdk/services/AppsFlyerHelperScript.h"

#include <fmt/core.h>

#include <limits>

namespace korvel {
namespace {

// Indexed by the ad type minus one, so the order must match the type numbers passed to report: 1
// AdMob, 2 Facebook, 3 Max, 4 ironSource.
constexpr const char* kAccumulators[] = {"mem_paid_admob_ltv", "mem_paid_fb_ltv", "mem_paid_max_ltv",
                                         "mem_paid_iron_ltv"};
// Parallel to AdTopThreshold: logCustomTcpa uses one index for both, so the two must keep the same
// order, and the threshold list must not grow longer than these names.
constexpr const char* kTopEvents[] = {"AdLTV_OnDay_Top50Peercent", "AdLTV_OnDay_Top40Peercent", // sic
                                      "AdLTV_OnDay_Top30Peercent", "AdLTV_OnDay_Top20Peercent",
                                      "AdLTV_OnDay_Top10Peercent"};

// A rule with admob set applies to every source, and one without it is skipped for AdMob sources.
// "DT Exchange" therefore becomes "fyber" for Max but stays "dt exchange" for AdMob. Words must be
// written in lower case, since they are searched in lower-cased text.
struct SourceRule {
    std::string_view word;
    std::string_view result;
    bool admob;
};

// The first rule whose word the lower-cased source contains decides.
constexpr SourceRule kSourceRules[] = {
    {"pangle", "pangle", true},         {"applovin", "applovin", true},   {"applovin_exchange", "applovin", false},
    {"chartboost", "chartboost", true}, {"facebook", "facebook", true},   {"fyber", "fyber", true},
    {"dt exchange", "fyber", false},    {"mytarget", "mytarget", true},   {"vk ad network", "mytarget", false},
    {"unity", "unity", true},           {"vungle", "vungle", true},       {"liftoff", "vungle", false},
    {"ironsource", "ironsource", true}, {"mintegral", "mintegral", true}, {"google ad manager", "gam", true},
    {"admob", "admob", true},           {"bigo", "bigo", false},          {"bıgo", "bigo", false},
};

std::string adSource(const std::optional<std::string>& source, bool admob) {
    // Only an absent source gets this marker. An empty one is present, matches no rule and comes
    // back empty.
    if (!source) return "adsource_null";
    const auto lower = toLower(*source);
    for (const auto& rule : kSourceRules)
        if ((rule.admob || !admob) && contains(lower, rule.word)) return std::string(rule.result);
    // An unlisted network is reported under its own lower-cased name, so it still shows up in the
    // events.
    return lower;
}

bool mentionsAdmob(std::string_view source) {
    const auto lower = toLower(source);
    return contains(lower, "google") || contains(lower, "admob");
}

// The posted share of a paid value, truncated toward zero. The value comes from the plugin and the share from remote
// configuration, so their product may not fit: it is split as micros = 100 a + b, whose parts share a sign, and a
// result beyond the 64-bit range is held to it.
std::int64_t postedMicros(std::int64_t micros, int percent) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // The limit to use if the product does not fit: equal signs give a positive product and so the
    // maximum, different signs the minimum.
    const std::int64_t saturated = (micros < 0) == (percent < 0) ? kMax : kMin;
    std::int64_t whole = 0;
    // The builtin returns true when the result does not fit, which avoids the undefined behaviour
    // of a signed overflow.
    if (__builtin_mul_overflow(micros / 100, static_cast<std::int64_t>(percent), &whole)) return saturated;
    std::int64_t q = 0;
    // The remainder is below 100 in size, so its product with an int fits in 64 bits. For 12345
    // micros at 70 percent, whole is 123 * 70 = 8610, the rest is 45 * 70 / 100 = 31, and the
    // result is 8641, the same as 8641.5 truncated.
    if (__builtin_add_overflow(whole, micros % 100 * percent / 100, &q)) return saturated;
    return q;
}

// The sum must be taken first, because calculatorDaily4Troas may clear the stored amounts. It
// returns the total from before the clearing, and logEventAdsPaid compares that with the same
// threshold, so the reset and the event go together.
void report(int type, std::string_view platform, std::string_view source, std::string_view unit,
            std::string_view format, double value, float lifetimeStep, std::string_view currency) {
    const double sum = FIRhelper::calculatorDaily4Troas(type, value);
    FIRhelper::logEventAdsPaid(FIRhelper::getParamAdrevenue(platform, source, unit, format, value, currency), sum,
                               lifetimeStep);
}

} // namespace

// Replaces a divisor of zero or less, so callers can divide without a check. The posted value and
// the rescaling of the stored AdMob sum both use it and so stay on one scale.
std::int64_t FIRhelper::admobDivisor() {
    return AdmobRevenewDivide > 0 ? AdmobRevenewDivide : 1000000000;
}

std::string FIRhelper::getAdsourceAdmob(const std::optional<std::string>& source) {
    return adSource(source, true);
}

// Uses the full rule table, so "Liftoff" becomes "vungle" here, while getAdsourceAdmob returns
// "liftoff".
std::string FIRhelper::getAdsourceMax(const std::optional<std::string>& source) {
    return adSource(source, false);
}

std::string FIRhelper::getAdsourceIron(const std::optional<std::string>& source) {
    return adSource(source, false);
}

// Kinds 3 and 9 share one name. A number outside the list is kept in the text, as in "unknow_13",
// so it can still be told apart in the reports.
std::string FIRhelper::getAdformatAdmob(int adKind) {
    switch (adKind) {
    case 0: return "banner";
    case 1: return "banner_collapse";
    case 2: return "banner_rect";
    case 3:
    case 9: return "native_full";
    case 4: return "interstitial";
    case 5: return "rewarded";
    case 6: return "native_collapse";
    case 7: return "openad";
    case 8: return "native_rect";
    case 10: return "native_banner";
    case 11: return "rewarded_interstitial";
    case 12: return "native_custome"; // sic
    default: return "unknow_" + std::to_string(adKind);
    }
}

void FIRhelper::logEventAdsPaidAdmob(std::string_view placement, std::string_view adformat,
                                     std::string_view adSourceName, std::string_view adunitId, std::int64_t vaMicros,
                                     std::int64_t originVaM, std::string_view currencyCode) {
    Log::info(fmt::format("korvelsdk: fir logEventAdsPaidAdmob placement={} adformat={} adsource={} adunitId={} "
                          "perpost={} vaMicros={} originMicros={}, currencyCode={}",
                          placement, adformat, adSourceName, adunitId, perPostAdVa, vaMicros, originVaM, currencyCode));
    // The share is taken in whole micros before the division. For 2000000 micros at 50 percent and
    // a divisor of 1000000000, q is 1000000 and the value 0.001. The origin amount is only logged.
    const std::int64_t q = postedMicros(vaMicros, perPostAdVa);
    const std::int64_t divisor = admobDivisor();
    const double value = static_cast<double>(q) / static_cast<double>(divisor);
    // The switch affects the attribution service alone; the events and the revenue sums below are
    // updated either way.
    if (isLogAdmobRevenueAppsFlyer == 1)
        AppsFlyerHelperScript::logAdRevenue(placement, AFMediationNetwork::GoogleAdMob, adSourceName, adformat,
                                            adunitId, "", value, currencyCode);
    else
        Log::info("korvelsdk: fir logEventAdsPaidAdmob not post to AF");
    // Divided in single precision from q itself, whereas the other networks narrow their finished
    // double.
    const float lifetimeStep = static_cast<float>(q) / static_cast<float>(divisor);
    report(1, "admob", adSourceName, adunitId, adformat, value, lifetimeStep, currencyCode);
}

void FIRhelper::logEventAdsPaidFb(std::string_view placement, std::string_view adformat, std::string_view adunitId,
                                  double revenue) {
    // The integer share is multiplied by a double first, so no fraction is lost: 50 * 0.04 / 100
    // gives 0.02.
    const double value = perPostAdVa * revenue / 100;
    Log::info(fmt::format("korvelsdk: fir logEventAdsPaidFb placement={} adformat={} adunitId={} postValue={} adva={}",
                          placement, adformat, adunitId, formatDouble(value), formatDouble(revenue)));
    const auto format = toLower(adformat);
    AppsFlyerHelperScript::logAdRevenue(placement, AFMediationNetwork::Custom, "facebook", format, adunitId, "", value,
                                        "USD");
    report(2, "facebook", "facebook", adunitId, format, value, static_cast<float>(value), "USD");
}

void FIRhelper::logEventAdsPaidMax(std::string_view placement, std::string_view adformat, std::string_view adSourceName,
                                   std::string_view adunitId, double revenue, std::string_view adUnitIdentifier,
                                   std::string_view countrycode) {
    const double value = perPostAdVa * revenue / 100;
    Log::info(fmt::format("korvelsdk: fir logEventAdsPaidMax placement={} adformat={} adsource={} adunitId={} "
                          "postValue={} adva={} adUnitIdentifier={} countrycode={}",
                          placement, adformat, adSourceName, adunitId, formatDouble(value), formatDouble(revenue),
                          adUnitIdentifier, countrycode));
    // Lower-cased once, so the attribution call and the "ad_impression" event carry the same
    // format name.
    const auto format = toLower(adformat);
    AppsFlyerHelperScript::logAdRevenue(placement, AFMediationNetwork::ApplovinMax, adSourceName, format, adunitId,
                                        countrycode, value, "USD");
    // With the switch on, AdMob demand served through Max gets a second attribution record under
    // the AdMob network. The report below still runs once, so the sums and events count the
    // impression once.
    if (isLogAdmobRevenueAppsFlyerinMe == 1 && mentionsAdmob(adSourceName))
        AppsFlyerHelperScript::logAdRevenue(placement, AFMediationNetwork::GoogleAdMob, adSourceName, format, adunitId,
                                            countrycode, value, "USD");
    report(3, "AppLovin", adSourceName, adunitId, format, value, static_cast<float>(value), "USD");
}

// Follows the same path as the Max version, except that the format is passed on as received
// instead of being lower-cased.
void FIRhelper::logEventAdsPaidIron(std::string_view placement, std::string_view adformat,
                                    std::string_view adSourceName, std::string_view adunitId, double revenue,
                                    std::string_view countrycode) {
    const double value = perPostAdVa * revenue / 100;
    Log::info(fmt::format("korvelsdk: fir logEventAdsPaidIron placement={} adformat={} adsource={} adunitId={} "
                          "postValue={} adva={}, countrycode={}",
                          placement, adformat, adSourceName, adunitId, formatDouble(value), formatDouble(revenue),
                          countrycode));
    AppsFlyerHelperScript::logAdRevenue(placement, AFMediationNetwork::IronSource, adSourceName, adformat, adunitId,
                                        countrycode, value, "USD");
    if (isLogAdmobRevenueAppsFlyerinMe == 1 && mentionsAdmob(adSourceName))
        AppsFlyerHelperScript::logAdRevenue(placement, AFMediationNetwork::GoogleAdMob, adSourceName, adformat,
                                            adunitId, countrycode, value, "USD");
    report(4, "ironSource", adSourceName, adunitId, adformat, value, static_cast<float>(value), "USD");
}

// Adds the new revenue to the stored sums of the four networks and returns the total. On reaching
// ValueDailyAdRevenew it clears all four and drops the excess. With 0.1 stored for each and a
// threshold of 0.5, a new 0.15 returns 0.55 and clears them, while 0.05 returns 0.45 and is added
// to its own network.
double FIRhelper::calculatorDaily4Troas(int typeAd, double newrevenue) {
    auto& prefs = Prefs::current();
    float sums[4];
    for (int i = 0; i < 4; ++i) sums[i] = prefs.getFloat(kAccumulators[i], 0);
    // An AdMob sum of 1 or more is taken as still in micros and divided again.
    if (sums[0] >= 1) sums[0] = static_cast<float>(sums[0] / static_cast<double>(admobDivisor()));
    const double sum = static_cast<double>(sums[0]) + newrevenue + sums[1] + sums[2] + sums[3];
    if (sum >= ValueDailyAdRevenew) {
        for (const auto* key : kAccumulators) prefs.setFloat(key, 0);
    } else if (typeAd >= 1 && typeAd <= 4) {
        // A type outside 1 to 4 counts in the returned total but has no slot, so its revenue is
        // not stored.
        prefs.setFloat(kAccumulators[typeAd - 1], static_cast<float>(sums[typeAd - 1] + newrevenue));
    }
    return sum;
}

FIRhelper::Params FIRhelper::getParamAdrevenue(std::string_view adPlatform, std::string_view adSourceName,
                                               std::string_view adunitId, std::string_view adformat, double revenue,
                                               std::string_view currency) {
    return {{"ad_platform", std::string(adPlatform)},
            {"ad_format", std::string(adformat)},
            {"ad_source", std::string(adSourceName)},
            {"ad_unit_name", std::string(adunitId)},
            {"value", revenue},
            {"currency", std::string(currency)}};
}

// Drives two independent measures: ltv is the resettable sum from calculatorDaily4Troas, while the
// total under "mem_tcpa_ltv_top" grows by newVa and is not cleared here. The values before and
// after the step are both needed to see which thresholds it crossed.
void FIRhelper::logEventAdsPaid(const Params& params, double ltv, float newVa) {
    logEvent("ad_impression", params);
    if (ltv >= ValueDailyAdRevenew) logEventTroasAdrevenue(ltv);
    auto& prefs = Prefs::current();
    const float before = prefs.getFloat("mem_tcpa_ltv_top", 0);
    const float after = before + newVa;
    prefs.setFloat("mem_tcpa_ltv_top", after);
    logCustomTcpa(before, after);
}

void FIRhelper::logEventTroasAdrevenue(double ltv) {
    const Params params = {{"value", ltv}, {"currency", std::string("USD")}};
    logEvent("Daily_Ads_Revenue", params);
    // IdxTier counts from zero and the event names from one, so tier index 0 logs
    // "Daily_Ads_Revenue_1".
    logEvent(fmt::format("Daily_Ads_Revenue_{}", IdxTier + 1), params);
}

void FIRhelper::logCustomTcpa(float preva, float currVa) {
    for (std::size_t i = 0; i < AdTopThreshold.size(); ++i) {
        const float threshold = AdTopThreshold[i];
        // A threshold fires on the step that reaches it: strictly below before, at or above after.
        // With thresholds 0.1 and 0.2, a step from 0.05 to 0.2 fires both, and the next step,
        // starting at 0.2, fires neither again.
        if (preva < threshold && threshold <= currVa) {
            logEvent(kTopEvents[i], Params{{"value", threshold}, {"currency", std::string("USD")}});
            AppsFlyerHelperScript::logEvent(kTopEvents[i], std::nullopt);
        }
    }
}

// The tier index is set in both branches because it also names the revenue event. The threshold
// follows the tier only when no positive "cf_threshold_troas" is stored; otherwise
// ValueDailyAdRevenew keeps its current value. A code found in neither group falls into the last
// tier, index 2.
void FIRhelper::checkGroupTier(std::string_view countrycode) {
    const auto code = toUpper(countrycode);
    IdxTier = contains(GroupTier1Code, code) ? 0 : contains(GroupTier2Code, code) ? 1 : 2;
    if (Prefs::current().getInt("cf_threshold_troas", 0) <= 0) {
        ValueDailyAdRevenew = TroasTier[static_cast<std::size_t>(IdxTier)];
        Log::info(fmt::format("korvelsdk: fir check troas get from group IdxTroasTier={} countrycode={}", IdxTier,
                              countrycode));
    } else {
        Log::info(fmt::format("korvelsdk: fir check troas has va from remote IdxTroasTier={} countrycode={}", IdxTier,
                              countrycode));
    }
}

} // namespace korvel

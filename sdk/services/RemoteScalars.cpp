// Steps 13 and 14 of the configuration parse: single remote values into stored preferences and live objects.

#include "sdk/services/FIRParserOtherConfig.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/ServiceLinks.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"

#include <algorithm>
#include <span>

namespace korvel {
namespace {

enum class Kind {
    Int,    ///< a whole 64-bit integer text, stored as its low 32 bits
    Text,   ///< stored unchanged
    Share,  ///< a number of percent, held to 0..1 and stored as a float
    Custom, ///< the live effect does all
};

// A condition tested before the remote value is even asked for; a row that fails it leaves its
// stored value as it was.
enum class Guard { Always, IdfaAllowed, AdCanvas };

// What a live effect receives. The text is always filled, while integer and share keep 0 unless
// the row's kind converts them.
struct Value {
    std::string text;
    int integer = 0;
    float share = 0;
};

// One remote key and what becomes of it. The stored name may differ from the remote one, as with
// "LvShowRate" and "mem_lv_showrate", so renaming either side alone breaks the link to the readers
// of that preference.
struct ScalarRow {
    std::string_view remote;
    std::string_view stored; ///< empty: nothing stored by the row itself
    Kind kind;
    // A plain function pointer, so the lambdas in the tables cannot capture anything and work from
    // the value alone.
    void (*live)(const Value&) = nullptr;
    Guard guard = Guard::Always;
};

// The comparison is strict, so a link needs at least six characters to be kept.
constexpr std::size_t kMinLinkLength = 5;

// Flattens the "6x5" list into one text, with "#" between the ads and ";" between image and link.
// For example, image "a" with link "abcdef" and image "b" with link "none" give "a;abcdef#b",
// since the second link is too short to keep.
void houseAds(const Value& value) {
    const auto json = decodeRemoteObject(value.text, "adcanvas_df_v1_android");
    if (const auto* list = json.find("6x5")) {
        const auto* items = list->asArray();
        if (!items) throw ConfigError("adcanvas 6x5 is not an array");
        std::string text;
        for (const auto& item : *items) {
            if (!item.asObject()) throw ConfigError("adcanvas 6x5 holds an entry that is not an object");
            const auto* img = item.find("img");
            const auto* link = item.find("link");
            // Both members must be present, even though a short link is then left out of the text.
            if (!img || !link) throw ConfigError("adcanvas 6x5 entry lacks img or link");
            if (!text.empty()) text += "#";
            text += remoteString(*img, "img");
            const auto target = remoteString(*link, "link");
            if (charCount(target) > kMinLinkLength) text += ";" + target;
        }
        Log::info("korvelsdk: fir adcanvas get cf5=" + text);
        // Stored only after the whole list has been read, so one bad entry raises and leaves the
        // previous list in the preferences.
        Prefs::current().setString("adcanvas_v1_6x5", text);
    }
    // Runs after the store, and also when the object has no "6x5" list and the stored one stays as
    // it was.
    ServiceLinks::adCanvasConfigDefault();
}

// One row per remote key, in the order the parse takes them; the last two blocks are the game toggles.
const ScalarRow kSdkRows[] = {
    {"level_show_request_IDFA_iOS", "lv_show_request_idfa", Kind::Int, nullptr, Guard::IdfaAllowed},
    {"cf_lv_ktro", "cf_lv_ktro", Kind::Int},
    {"cf_ads_placement", "cf_ads_placement", Kind::Text,
     [](const Value& v) { ServiceLinks::parserConfigAdsPlacement(v.text); }},
    {"cf_ver_os_show_idfa", "cf_ver_os_show_idfa", Kind::Int},
    {"cf_ver_game_show_idfa", "cf_ver_game_show_idfa", Kind::Int},
    {"LvShowRate", "mem_lv_showrate", Kind::Text},
    {"cf_count_open_checkcon", "cf_count_open_checkcon", Kind::Int},
    {"cf_lv_checkcon", "cf_lv_checkcon", Kind::Int},
    {"cf_trathai_xadu", "cf_trathai_xadu", Kind::Int,
     [](const Value& v) { Log::info("korvelsdk: fir cf_trathai_xadu=" + std::to_string(v.integer)); }},
    {"cf_adcanvas_CMP", "cf_adcanvas_CMP", Kind::Int},
    {"cf_adcanvas_enable", "cf_adcanvas_enable", Kind::Int},
    {"cf_adcanvas_alshow", "cf_adcanvas_alshow", Kind::Int},
    {"cf_adcanvas_click", "cf_adcanvas_click", Kind::Int},
    {"cf_adaudio_enable", "cf_adaudio_enable", Kind::Int},
    {"cf_adaudio_CMP", "cf_adaudio_CMP", Kind::Int},
    {"cf_adaudio_deltatime", "cf_adaudio_deltatime", Kind::Int},
    {"cf_adaudio_cofull", "cf_adaudio_cofull", Kind::Int},
    {"cf_flag_mylog", "mem_flag_log", Kind::Int},
    {"cf_url_mylog", "mem_url_log", Kind::Text},
    {"is_unload_when_lowmem", "is_unload_when_lowmem", Kind::Int},
    {"cf_per_post_adva", "mem_va_of_ad_postfir", Kind::Int, [](const Value& v) { FIRhelper::perPostAdVa = v.integer; }},
    {"time_splash_scr", "time_splash_scr", Kind::Int,
     [](const Value& v) { ServiceLinks::updateTimeSplash(v.integer); }},
    {"cf_show_first_open", "cf_show_first_open", Kind::Int},
    {"cf_count_show_aodiomob", "cf_count_show_aodiomob", Kind::Int, // The server keys on this spelling.
     [](const Value& v) { ServiceLinks::adAudioSetCountShow(v.integer); }},
    {"cf_time_close_ntfull", "cf_time_close_ntfull", Kind::Int},
    {"cf_time_close_ntfull2", "cf_time_close_ntfull2", Kind::Int},
    {"cf_show_langage", "cf_show_langage", Kind::Int},
    {"cf_use_native_cl", "cf_use_native_cl", Kind::Int,
     [](const Value& v) { ServiceLinks::setUseNativeCollapse(v.integer); }},
    {"cf_bnnt_refresh", "cf_bnnt_refresh", Kind::Int},
    {"cf_ntcl_closeclick", "cf_ntcl_clos_w_click", Kind::Int,
     [](const Value& v) { ServiceLinks::setIsNtclCloseWhenClick(v.integer); }},
    {"cf_ss_show2_first", "cf_ss_show2_first", Kind::Int},
    {"cf_ntfull_fb_excluse", "cf_ntfull_fb_excluse", Kind::Text,
     [](const Value& v) {
         ServiceLinks::admobSetCfNtFullFbExcluse(v.text);
         if (ServiceLinks::adapterRegistered(AdapterKey::Fb)) ServiceLinks::fbSetCfNtFullFbExcluse(v.text);
     }},
    {"cf_ntcl_fb_excluse", "cf_ntcl_fb_excluse", Kind::Text,
     [](const Value& v) { ServiceLinks::admobSetCfNtClFbExcluse(v.text); }},
    {"cf_bnnt_showmedia", "cf_bnnt_showmedia", Kind::Int,
     [](const Value& v) { ServiceLinks::admobSetTypeBnnt(v.integer); }},
    {"cf_check_ad_err", "cf_check_ad_err", Kind::Int,
     [](const Value& v) { ServiceLinks::cfCheckAdErr(v.integer == 1); }},
    {"flag_log_4check_err", "flag_log_4check_err", Kind::Int,
     [](const Value& v) { FIRhelper::flagLog4CheckErr = v.integer; }},
    {"cf_threshold_troas", "cf_threshold_troas", Kind::Int,
     [](const Value& v) { FIRhelper::ValueDailyAdRevenew = static_cast<float>(v.integer) / 10000.0f; }},
    {"cf_threshold_troasgr", "cf_threshold_troasgr", Kind::Text,
     [](const Value& v) { FIRhelper::parThresholdTroas(v.text); }},
    {"cf_threshold_top", "cf_threshold_top", Kind::Text, [](const Value& v) { FIRhelper::parThresholdTop(v.text); }},
    {"cf_splash_vn", "cf_show_splash_vn", Kind::Int},
    {"cf_post_ad_ntsplash", "cf_post_ad_ntsplash", Kind::Share,
     [](const Value& v) { FIRhelper::perPostAdsNtSplash = v.share; }},
    {"cf_post_ad_ntfull2", "cf_post_ad_ntfull2", Kind::Share,
     [](const Value& v) { FIRhelper::perPostAdsNtFull2 = v.share; }},
    {"cf_ntcl_flic", "mem_cf_ntcl_flic", Kind::Text, [](const Value& v) { ServiceLinks::admobSetCfNtCl(v.text); }},
    {"cf_admob_targeting", "cf_admob_targeting", Kind::Text,
     [](const Value& v) { ServiceLinks::admobTargetTing(v.text); }},
    {"cf_fb_per_post_ads", "fb_mem_per_post", Kind::Int,
     [](const Value& v) { ServiceLinks::fbSetPerPost(static_cast<float>(v.integer)); }},
    {"cf_logic_skip", "cf_logic_skip", Kind::Int, [](const Value& v) { ServiceLinks::setIsApplyLogicSkip(v.integer); }},
    {"adcanvas_df_v1_android", "", Kind::Custom, houseAds, Guard::AdCanvas},
    {"adcanvas_cf_list_show_and", "cf_list_adcanvas", Kind::Text,
     [](const Value& v) { ServiceLinks::adCanvasInitList(v.text); }, Guard::AdCanvas},
    {"adcanvas_cf_listvideo_and", "cf_adcanvas_video", Kind::Text, nullptr, Guard::AdCanvas},
    {"cf_adcanvas_loadotherfgg", "cf_adcanvas_loadotherfgg", Kind::Int, nullptr, Guard::AdCanvas},
    {"cf_list_adaudio", "cf_list_adaudio", Kind::Text, [](const Value& v) { ServiceLinks::adAudioInitList(v.text); }},
};

// These rows have no live effect and no guard; their values reach the game through the preferences
// alone.
const ScalarRow kGameRows[] = {
    {"cf_level_playmusic", "key_config_bgmusic_level", Kind::Int},
    {"cf_level_decent", "key_config_choose_decent", Kind::Int},
    {"cf_show_building", "cf_show_building", Kind::Int},
    {"cf_show_50speed", "cf_show_50speed", Kind::Int},
    {"cf_speed_powerbar", "cf_speed_powerbar", Kind::Text},
    {"cf_show_xmas", "cf_show_xmas", Kind::Int},
    {"cf_show_button_stock", "cf_show_button_stock", Kind::Int},
    {"cf_show_button_ranking", "cf_show_button_ranking", Kind::Int},
    {"cf_show_button_mission", "cf_show_button_mission", Kind::Int},
    {"cf_show_button_spin", "cf_show_button_spin", Kind::Int},
    {"cf_show_troll_mode", "cf_show_troll_mode", Kind::Int},
};

// Asked for each row as its turn comes, so a preference written by an earlier row already counts.
bool guardPasses(Guard guard) {
    switch (guard) {
    case Guard::Always: return true;
    // With nothing stored the default 2 passes. The row behind this guard writes the same
    // preference, so a stored value below 1 shuts that row out of later runs.
    case Guard::IdfaAllowed: return Prefs::current().getInt("lv_show_request_idfa", 2) >= 1;
    case Guard::AdCanvas: return ServiceLinks::adCanvasExists();
    }
    return true;
}

// Converts, stores, then runs the live effect. Callers pass a non-empty text, because an empty one
// means the setting is not set.
void applyRow(const ScalarRow& row, const std::string& text) {
    auto& prefs = Prefs::current();
    Value value{.text = text};
    switch (row.kind) {
    case Kind::Int:
        // The conversion comes first, so a text that is no whole number raises before the stored
        // value is overwritten.
        value.integer = remoteTextInt(text, row.remote);
        prefs.setInt(row.stored, value.integer);
        break;
    case Kind::Text: prefs.setString(row.stored, text); break;
    case Kind::Share:
        // A text of 25 becomes 0.25, 150 is held to 1 and -5 to 0, so the stored value and the
        // live effect both get a usable share.
        value.share = std::clamp(static_cast<float>(remoteTextNumber(text, row.remote) / 100.0), 0.0f, 1.0f);
        prefs.setFloat(row.stored, value.share);
        break;
    // Nothing is stored here and the row's stored name is empty; its function receives the raw
    // text and does its own storing.
    case Kind::Custom: break;
    }
    // Comes after the store, so an effect that reads the preference back finds the new value.
    if (row.live) row.live(value);
}

} // namespace

// The flag selects the game's table or the SDK's, never both in one call. Rows run in table order,
// and an exception from one of them skips the rows after it while the earlier ones stay applied.
void applyScalarSettings(const RemoteText& remote, bool gameToggles) {
    const auto rows = gameToggles ? std::span<const ScalarRow>(kGameRows) : std::span<const ScalarRow>(kSdkRows);
    for (const auto& row : rows) {
        if (!guardPasses(row.guard)) continue;
        const auto text = remote(row.remote);
        // An empty text leaves both the stored value and the live state as they were, so removing
        // a key on the server does not bring back a default.
        if (!text.empty()) applyRow(row, text);
    }
}

// Applies the game toggles alone; the SDK rows need a separate call with the flag off.
void FIRParserOtherConfig::parserInGameConfig(const RemoteText& remote) {
    applyScalarSettings(remote, true);
}

} // namespace korvel

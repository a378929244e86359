/*
 * Runs the remote configuration path from supplied values to stored preferences, live ad settings
 * and the event raised when a parse ends, and also covers push permission and the push token. A
 * test normally sets the remote values or failure point first, then calls startServices and lets
 * time run, and only then reads the results. Tests that start the services several times must
 * destroy the root, run a frame, reset the shared state and create a new root between rounds. The
 * table of rows drives the broadest test, both as its input and as its expectations.
 */
#include "tests/sdk/services/ServicesFixture.h"

#include "platform/io/Prefs.h"
#include "tests/platform/io/LogCapture.h"

#include <gmock/gmock.h>

#include <variant>

namespace korvel::testing {
namespace {

using Expected = std::variant<int, float, std::string>;

// One expectation about a stored preference. A row with a remote key also supplies the value to be
// parsed; rows with an empty key check further preferences filled from the value above, so their
// position in the table matters to the reader though not to the checks.
struct Row {
    const char* remoteKey; ///< empty: the row checks another stored key of the value above
    const char* remoteText;
    const char* storedKey;
    // The alternative held here also selects the getter used for the check, so 1.0f and 1 are
    // different expectations. The two float rows show a percentage stored as a fraction with a
    // ceiling of one: "50" becomes 0.5 and "250" becomes 1.0.
    Expected expected;
};

// Every remote key the parse stores, with the key and type it is stored under.
const Row kRows[] = {
    {"ads_region_android",
     R"({"default":{"cf_open_newlogicn":5,"cf_logic_iron":1,"is_log_admob_va2af":0,"is_log_admob_va2af_me":1,
         "ad_va_divide":1000000}})",
     "cf_open_newlogicn", 5},
    {"", "", "mem_cf_login_iron", 0}, // the source is not ironSource
    {"", "", "is_log_admob_va2af", 0},
    {"", "", "is_log_admob_va2af_me", 1},
    {"", "", "ad_va_divide", 1000000},
    {"ads_region2_android", R"({"default":{"cf_ntfull_click":"1,2,3,4,5","cf_ntfbfull_click":"6,7,8,9,10",
         "cf_nt_dayclick":"2;3"}})",
     "mem_cf_ntfull_lic", std::string("1,2,3,4,5")},
    {"", "", "mem_cf_ntfbfull_lic", std::string("6,7,8,9,10")},
    {"", "", "mem_cf_nt_dayflic", std::string("2;3")},
    {"admob_defaultid_android", R"({"admob":{"cf_openad":"ca-open","cf_full_img":"ca-img"},
         "applovin":{"cf_open":"max-open"},"iron":{"cf_open":"iron-open"}})",
     "mem_df0_open_id", std::string("ca-open")},
    {"", "", "mem_df_full_img_id", std::string("ca-img")},
    {"", "", "mem_df6_open_id", std::string("max-open")},
    {"", "", "mem_df3_open_id", std::string("iron-open")},
    {"cf_ids_placement",
     R"({"cf_full_img":{"full_default":{"idx_high_priority":2,"list":"a;b"},"full_win":{"list":"c"}},
         "cf_immersive":{"full_default":{"idx_high_priority":2,"list":"a;b"},"full_win":{"list":"c"}}})",
     "mem_ad_placement_low", std::string("full_default,2,a;b#full_win,-1,c")},
    {"", "", "mem_list_immirsive", std::string("c")},
    {"cf_log_ab_test_key", R"(["ab_splash","",null])", "cf_log_ab_test_key", std::string(R"(["ab_splash","",null])")},
    {"ab_splash", "variant_b", "ab_splash", std::string("variant_b")},
    {"cf_game_update_android", R"({"status":2,"version":300,"day":1,"gameid":"com.x.y","title":"New","des":"Go",
         "link":"https://example.invalid/x"})",
     "update_ver", 300},
    {"", "", "update_status", 2},
    {"", "", "update_day_cf", 1},
    {"", "", "update_gameid", std::string("com.x.y")},
    {"", "", "update_title", std::string("New")},
    {"", "", "update_des", std::string("Go")},
    {"", "", "update_link", std::string("https://example.invalid/x")},
    {"level_show_request_IDFA_iOS", "4", "lv_show_request_idfa", 4},
    {"cf_lv_ktro", "3", "cf_lv_ktro", 3},
    {"cf_ads_placement", R"({"x":1})", "cf_ads_placement", std::string(R"({"x":1})")},
    {"cf_ver_os_show_idfa", "14", "cf_ver_os_show_idfa", 14},
    {"cf_ver_game_show_idfa", "200", "cf_ver_game_show_idfa", 200},
    {"LvShowRate", ",5,9,", "mem_lv_showrate", std::string(",5,9,")},
    {"cf_count_open_checkcon", "11", "cf_count_open_checkcon", 11},
    {"cf_lv_checkcon", "51", "cf_lv_checkcon", 51},
    {"cf_trathai_xadu", "1", "cf_trathai_xadu", 1},
    {"cf_adcanvas_CMP", "2", "cf_adcanvas_CMP", 2},
    {"cf_adcanvas_enable", "0", "cf_adcanvas_enable", 0},
    {"cf_adcanvas_alshow", "0", "cf_adcanvas_alshow", 0},
    {"cf_adcanvas_click", "254", "cf_adcanvas_click", 254},
    {"cf_adaudio_enable", "0", "cf_adaudio_enable", 0},
    {"cf_adaudio_CMP", "3", "cf_adaudio_CMP", 3},
    {"cf_adaudio_deltatime", "91", "cf_adaudio_deltatime", 91},
    {"cf_adaudio_cofull", "4", "cf_adaudio_cofull", 4},
    {"cf_flag_mylog", "0", "mem_flag_log", 0},
    {"cf_url_mylog", "https://log.example.invalid/api", "mem_url_log", std::string("https://log.example.invalid/api")},
    {"is_unload_when_lowmem", "1", "is_unload_when_lowmem", 1},
    {"cf_per_post_adva", "80", "mem_va_of_ad_postfir", 80},
    {"time_splash_scr", "5", "time_splash_scr", 5},
    {"cf_show_first_open", "0", "cf_show_first_open", 0},
    {"cf_count_show_aodiomob", "6", "cf_count_show_aodiomob", 6},
    {"cf_time_close_ntfull", "7", "cf_time_close_ntfull", 7},
    {"cf_time_close_ntfull2", "8", "cf_time_close_ntfull2", 8},
    {"cf_show_langage", "1", "cf_show_langage", 1},
    {"cf_use_native_cl", "0", "cf_use_native_cl", 0},
    {"cf_bnnt_refresh", "21", "cf_bnnt_refresh", 21},
    {"cf_ntcl_closeclick", "1", "cf_ntcl_clos_w_click", 1},
    {"cf_ss_show2_first", "999", "cf_ss_show2_first", 999},
    {"cf_ntfull_fb_excluse", "8;8;6", "cf_ntfull_fb_excluse", std::string("8;8;6")},
    {"cf_ntcl_fb_excluse", "6;5;1;2", "cf_ntcl_fb_excluse", std::string("6;5;1;2")},
    {"cf_bnnt_showmedia", "1", "cf_bnnt_showmedia", 1},
    {"cf_check_ad_err", "1", "cf_check_ad_err", 1},
    {"flag_log_4check_err", "101", "flag_log_4check_err", 101},
    {"cf_threshold_troas", "35", "cf_threshold_troas", 35},
    {"cf_threshold_troasgr", "500,30,5", "cf_threshold_troasgr", std::string("500,30,5")},
    {"cf_threshold_top", "1,2,3,4,5", "cf_threshold_top", std::string("1,2,3,4,5")},
    {"cf_splash_vn", "2", "cf_show_splash_vn", 2},
    {"cf_post_ad_ntsplash", "250", "cf_post_ad_ntsplash", 1.0f},
    {"cf_post_ad_ntfull2", "50", "cf_post_ad_ntfull2", 0.5f},
    {"cf_ntcl_flic", "20,85,2,51", "mem_cf_ntcl_flic", std::string("20,85,2,51")},
    {"cf_admob_targeting", "1,0,3", "cf_admob_targeting", std::string("1,0,3")},
    {"cf_fb_per_post_ads", "9", "fb_mem_per_post", 9},
    {"cf_logic_skip", "2", "cf_logic_skip", 2},
    {"cf_list_adaudio", "1,0", "cf_list_adaudio", std::string("1,0")},
    {"cf_level_playmusic", "12", "key_config_bgmusic_level", 12},
    {"cf_level_decent", "3", "key_config_choose_decent", 3},
    {"cf_show_building", "0", "cf_show_building", 0},
    {"cf_show_50speed", "1", "cf_show_50speed", 1},
    {"cf_speed_powerbar", "1,2,3", "cf_speed_powerbar", std::string("1,2,3")},
    {"cf_show_xmas", "1", "cf_show_xmas", 1},
    {"cf_show_button_stock", "0", "cf_show_button_stock", 0},
    {"cf_show_button_ranking", "0", "cf_show_button_ranking", 0},
    {"cf_show_button_mission", "0", "cf_show_button_mission", 0},
    {"cf_show_button_spin", "0", "cf_show_button_spin", 0},
    {"cf_show_troll_mode", "11", "cf_show_troll_mode", 11},
};

// Collects only the rows that carry a remote key. Because it fills a map, two rows with the same
// remote key would leave just the later text, so each key should be given once.
std::map<std::string, std::string> remoteValues() {
    std::map<std::string, std::string> values;
    for (const auto& row : kRows)
        if (*row.remoteKey) values[row.remoteKey] = row.remoteText;
    return values;
}

class RemoteConfigTest : public ServicesFixture {};

TEST_F(RemoteConfigTest, EveryRemoteKeyReachesItsStoredKeyWithItsType) {
    remote.setValues(remoteValues());
    int parses = 0;
    // Subscribed before the services start, so the parse cannot finish unobserved. The count is
    // asserted before the table is read; without a parse each row would fail and hide the real
    // cause.
    FIRhelper::CBGetconfig().subscribe(*root, [&] { ++parses; });
    startServices();
    runFor(1);
    ASSERT_EQ(parses, 1);
    for (const auto& row : kRows) {
        // Calls the getter that matches the type held in the row. The fallbacks -12345, -1 and
        // "<absent>" are not expected by any row, so a key that was never stored cannot pass by
        // accident.
        std::visit(
            [&](const auto& expected) {
                using T = std::decay_t<decltype(expected)>;
                if constexpr (std::is_same_v<T, int>)
                    EXPECT_EQ(prefs().getInt(row.storedKey, -12345), expected) << row.storedKey;
                else if constexpr (std::is_same_v<T, float>)
                    EXPECT_FLOAT_EQ(prefs().getFloat(row.storedKey, -1), expected) << row.storedKey;
                else
                    EXPECT_EQ(prefs().getString(row.storedKey, "<absent>"), expected) << row.storedKey;
            },
            row.expected);
    }
    // Storing is not enough: these values must also reach the running code. The 35 of
    // cf_threshold_troas corresponds to 0.0035 here, a ten-thousandth of the stored integer, while
    // the 80 and the 2 arrive unchanged.
    EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, 0.0035f);
    EXPECT_EQ(FIRhelper::perPostAdVa, 80);
    EXPECT_EQ(AdsHelper::Instance->isApplyLogicSkip(), 2);
}

TEST_F(RemoteConfigTest, RegionSettingsReachTheLiveConfigurationInOrder) {
    // Three remote values build up one configuration. The second and third each set a "default"
    // entry only, yet their settings are expected below in the live configuration and in the copy
    // kept for "zz".
    remote.setValues({{"ads_region_android", R"({"default":{"fullDeltatime":30,"deltaLose":2,"bnReload":7,
        "step_show_full":"cir:3,8#re:0","fullDeltaTime4Gift":1,"interval_showcl":"1,5,2;6,9,3",
        "interval_showfull":"2,4,1"},"zz":{"fullDeltatime":99}})"},
                      {"mytarget_ad_placement", R"({"default":{"cf_banner":"1;2"}})"},
                      {"ads_region2_android", R"({"default":{"full2Deltatime":2,"full2Step":"cir:20#re:1"}})"}});
    startServices();
    runFor(1);
    const auto& config = AdsHelper::Instance->currConfig();
    EXPECT_EQ(config.fullDeltatime, 30000); // seconds kept in milliseconds
    EXPECT_EQ(config.fullDeltaLose, 2);     // a count, not seconds
    EXPECT_EQ(config.timeReloadBanner, 7);
    // The live lists keep only registered networks (none here); the step text stays as it came.
    EXPECT_EQ(config.stepShowFull, "cir:3,8#re:0");
    // The text names 3 and 8 for the circle, but neither survives in the live list and a single 0
    // is left.
    EXPECT_THAT(config.fullStepShowCircle, ::testing::ElementsAre(0));
    EXPECT_EQ(config.full2Deltatime, 2000);
    EXPECT_EQ(config.mytargetStepFloorECPMBanner, "1;2");
    // Each interval list goes to its own ad kind.
    EXPECT_EQ(ObjectAdsCf::listIntervaltoString(config.clListIntervalShow), "1,5,2;6,9,3");
    EXPECT_EQ(ObjectAdsCf::listIntervaltoString(config.fullListIntervalShow), "2,4,1");
    // "zz" matches nothing: it is parked with its own copy, which the later steps kept up to date.
    const auto& parked = *AdsHelper::Instance->dicRegionWait4Campain();
    // The size is asserted because the next line indexes the first entry. In the same way isLive
    // must be false before the entry's own copy is dereferenced.
    ASSERT_EQ(parked.size(), 1u);
    EXPECT_EQ(parked[0].key, "zz");
    ASSERT_FALSE(parked[0].isLive());
    // 99 seconds from the "zz" entry, against 30 in the live configuration, shows that the parked
    // copy is separate. The two lines after it show settings that came only from later "default"
    // entries.
    EXPECT_EQ(parked[0].own->fullDeltatime, 99000);
    EXPECT_EQ(parked[0].own->full2Deltatime, 2000);
    EXPECT_EQ(parked[0].own->mytargetStepFloorECPMBanner, "1;2");
}

TEST_F(RemoteConfigTest, AppSettingsComeFromMatchingEntriesAndTheRevenueOnesFromTheDefaultAlone) {
    // "cany" matches any campaign without being the default; "zz" matches nothing.
    remote.setValues({{"ads_region_android", R"({"default":{"is_log_admob_va2af":0,"ad_va_divide":1000,
        "cf_open_newlogicn":1},"cany":{"is_log_admob_va2af":2,"ad_va_divide":5,"cf_open_newlogicn":4},
        "zz":{"cf_open_newlogicn":9}})"}});
    startServices();
    runFor(1);
    // Of the values 1, 4 and 9, the 4 from "cany" wins: it matches and comes after the default,
    // while "zz" does not match. The revenue settings keep the default's 0 and 1000 although
    // "cany" offers 2 and 5.
    EXPECT_EQ(prefs().getInt("cf_open_newlogicn", -1), 4);
    EXPECT_EQ(AdsHelper::Instance->isNewlogFirtOpen(), 4);
    EXPECT_EQ(prefs().getInt("is_log_admob_va2af", -1), 0);
    EXPECT_EQ(FIRhelper::isLogAdmobRevenueAppsFlyer, 0);
    EXPECT_EQ(prefs().getInt("ad_va_divide", -1), 1000);
    EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 1000);
}

TEST_F(RemoteConfigTest, ABadValueEndsTheParseKeepsWhatWasAppliedAndStillRaisesTheEvent) {
    // Each case makes the parse fail at a different point or for a different reason. All share one
    // outcome: the event is raised once, a log line with the "fir ex=" prefix appears, and the key
    // that comes after the failure is not stored.
    const struct {
        const char* what;
        std::map<std::string, std::string> values;
    } cases[] = {
        {"not JSON", {{"ads_region_android", "{oops"}}},
        {"a setting of the wrong type", {{"ads_region_android", R"({"default":{"bnReload":7,"fullTotalOfday":[1]}})"}}},
        {"a number beyond 32 bits", {{"ads_region_android", R"({"default":{"bnReload":7,"fullDeltatime":1e12}})"}}},
        {"a placement without its list", {{"cf_ids_placement", R"({"cf_full":{"full_default":{"idx":1}}})"}}},
        {"an update without a version", {{"cf_game_update_android", R"({"status":1})"}}},
        {"a toggle that is no integer", {{"cf_level_playmusic", "abc"}}},
    };
    for (const auto& c : cases) {
        // Created inside the loop and before the services start, so a line logged in an earlier
        // round cannot satisfy this round's check.
        LogCapture log;
        // A copy, because the table is const and each round needs one more key.
        auto values = c.values;
        values["cf_show_troll_mode"] = "7"; // a row after every failing one
        remote.setValues(values);
        // The subscription refers to this local by reference, so it must not fire after the round
        // ends. Destroying the root it was subscribed with, at the end of the round, matters for
        // that reason too.
        int parses = 0;
        FIRhelper::CBGetconfig().subscribe(*root, [&] { ++parses; });
        startServices();
        runFor(1);
        EXPECT_EQ(parses, 1) << c.what;
        EXPECT_EQ(prefs().getInt("cf_show_troll_mode", -1), -1) << c.what;
        EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const auto& line) {
            return line.text.starts_with("korvelsdk: fir ex=");
        })) << c.what;
        // Settings applied before the failure stay: in both cases "bnReload":7 comes first and is
        // expected in the live configuration. "{oops" is left out because it is not JSON, so no
        // setting could be read from it.
        if (c.values.contains("ads_region_android") && c.values.at("ads_region_android") != "{oops") {
            EXPECT_EQ(AdsHelper::Instance->currConfig().timeReloadBanner, 7) << c.what;
        }
        // Clears this round before the next. The root is destroyed, a frame runs, the shared
        // service state is reset, and a new root is created for the next subscription.
        Object::destroy(root);
        frame();
        resetServicesState();
        root = Object::create("Services");
    }
}

TEST_F(RemoteConfigTest, ARejectedLongValueIsLoggedCutWithItsLength) {
    // Far longer than a log line should be. With the added "x" the first value has 40,001
    // characters; the second has 40,002 if its quotes are counted, which is why the pattern below
    // accepts either number.
    const std::string huge(40'000, '7');
    const std::map<std::string, std::string> cases[] = {
        {{"cf_level_playmusic", huge + "x"}},
        {{"ads_region_android", R"({"default":{"fullTotalOfday":")" + huge + R"("}})"}},
    };
    for (const auto& values : cases) {
        LogCapture log;
        remote.setValues(values);
        startServices();
        runFor(1);
        const auto line = std::find_if(log.lines().begin(), log.lines().end(),
                                       [](const auto& l) { return l.text.starts_with("korvelsdk: fir ex="); });
        // Asserted, not merely expected, because the iterator is dereferenced in the checks that
        // follow.
        ASSERT_NE(line, log.lines().end());
        // The message must be short yet still useful: under 500 characters, with part of the
        // rejected value and its full length.
        EXPECT_LT(line->text.size(), 500u) << line->text.substr(0, 100);
        EXPECT_THAT(line->text, ::testing::HasSubstr("777"));
        EXPECT_THAT(line->text, ::testing::ContainsRegex("4000[12] characters"));
        Object::destroy(root);
        frame();
        resetServicesState();
        root = Object::create("Services");
    }
}

TEST_F(RemoteConfigTest, EachFailedStepLeavesTheStoredCopiesAlone) {
    // Goes through the failure points in the order in which startup reaches them. The same valid
    // value is offered each time, so its absence from the preferences can only come from the
    // failed step.
    for (const auto failAt : {StandinRemoteConfig::FailAt::Dependencies, StandinRemoteConfig::FailAt::Fetch,
                              StandinRemoteConfig::FailAt::FetchStatus}) {
        remote.setValues({{"cf_show_troll_mode", "7"}});
        remote.setFailAt(failAt);
        startServices();
        runFor(1);
        EXPECT_EQ(prefs().getInt("cf_show_troll_mode", -1), -1);
        // A fetch is attempted unless the dependencies fail, so the count also proves that the
        // intended step failed and not an earlier one.
        EXPECT_EQ(remote.fetchCount() > 0, failAt != StandinRemoteConfig::FailAt::Dependencies);
        Object::destroy(root);
        frame();
        resetServicesState();
        root = Object::create("Services");
    }
}

TEST_F(RemoteConfigTest, WithoutTheAdsControllerThePreferencesAreStillStored) {
    remote.setValues({{"ads_region_android", R"({"default":{"cf_open_newlogicn":3,"bnReload":7}})"},
                      {"cf_ids_placement", R"({"cf_full_img":{"p":{"list":"x"}}})"},
                      {"admob_defaultid_android", R"({"admob":{"cf_banner":"ca-banner","cf_open":"ca-open"}})"},
                      {"cf_show_troll_mode", "7"}});
    // Passing false starts the services without the ads controller. Values that would normally
    // update its live configuration must then be skipped without ending the parse, since the last
    // key checked below still has to be stored.
    startServices(false);
    runFor(1);
    EXPECT_EQ(prefs().getInt("cf_open_newlogicn", -1), 3);
    // A placement without an index is stored with -1 in its place, so "p" with list "x" becomes
    // "p,-1,x".
    EXPECT_EQ(prefs().getString("mem_ad_placement_low"), "p,-1,x");
    // Here the AdMob open id is sent as "cf_open", whereas the table of rows sends it as
    // "cf_openad"; both are expected under the same stored key.
    EXPECT_EQ(prefs().getString("mem_df0_open_id"), "ca-open");
    EXPECT_EQ(prefs().getInt("cf_show_troll_mode", -1), 7);
}

TEST_F(RemoteConfigTest, NotificationPermissionBacksOffAndIsNotAskedBelowItsApiLevel) {
    // Pairs of earlier requests and seconds to wait. Up to one request the wait is a day (86,400),
    // for two or three it is two days, and from four on it stays at five days. A count of -1, the
    // fallback for an absent key, is treated like zero.
    const std::pair<int, int> waits[] = {{-1, 86400}, {0, 86400},  {1, 86400}, {2, 172800},
                                         {3, 172800}, {4, 432000}, {9, 432000}};
    for (const auto& [count, seconds] : waits) EXPECT_EQ(FIRhelper::permissionWaitSeconds(count), seconds) << count;
    startServices();
    runFor(0.1);
    // A precondition of the checks below: from API level 33 on, a request could really be sent and
    // the expected zero would be wrong.
    ASSERT_LT(FIRhelper::AndroidVersion(), 33); // the desktop has no run-time notification permission
    FIRhelper::Instance->requestPermissionNoti();
    EXPECT_EQ(messaging.permissionRequests(), 0);
    // The counter must stay absent as well, since a request that was not made must not lengthen
    // later waits.
    EXPECT_EQ(prefs().getInt("mem_count_req_noti", -1), -1);
}

TEST_F(RemoteConfigTest, ThePushTokenIsStoredButNeverLogged) {
    // Capturing starts before the services do, so lines written during startup are searched too.
    LogCapture log;
    startServices();
    runFor(0.5);
    messaging.deliverToken("secret-token-123");
    runFor(0.1);
    EXPECT_EQ(prefs().getString("get_gcm_id"), "secret-token-123");
    EXPECT_EQ(FIRhelper::Instance->gcm_id, "secret-token-123");
    // Looks for the beginning of the token and not the whole of it, so a shortened token in a log
    // line would also be found.
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("secret-token"), std::string::npos) << line.text;
    EXPECT_TRUE(messaging.topics().contains("/topics/all"));
    EXPECT_EQ(prefs().getInt("is_enable_push_notification", -1), 1);
}

} // namespace
} // namespace korvel::testing

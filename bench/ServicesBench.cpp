/*
 * Times two jobs of the SDK services: parsing a full remote configuration, and loading an event
 * log file of 10,000 queued requests. Each benchmark builds its surroundings on the stack (virtual
 * clock, engine, in-memory preferences, platform), installs pointers to some of them in
 * process-wide slots, and prepares its input before the timed loop. The loop then repeats the job
 * together with the reset that lets it start afresh. Afterwards the slots are cleared while the
 * objects are still alive, so that none is left pointing into a finished stack frame.
 */
#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/io/DataFolder.h"
#include "platform/io/MemoryPrefsBackend.h"
#include "platform/io/Prefs.h"
#include "platform/io/Services.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/standins/StandinRemoteConfig.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/LogEventApi.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

namespace korvel {
namespace {

/// A remote configuration of the size the server sends: twelve regions of every setting, every placement kind,
/// floor lists and all the scalar keys.
std::map<std::string, std::string> fullRemoteConfig() {
    // One region's settings, pasted unchanged under each region key below, so the regions add bulk
    // to the parse but no variety.
    const std::string region =
        R"({"maskAdsStatus":15,"bnReload":36000,"bnChangeCl":15,"bnAutoReload":-1,"step_show_banner":"cir:3#re:0",
        "interval_showcl":"1,5,2;6,20,3","step_show_native":"0,10","fullTotalOfday":200,"fullLevelStart":2,
        "fullSessionStart":1,"fullTimeStart":30,"defaultFullNumover":1,"fullDeltatime":30,"fullImgDeltatime":90,
        "interval_showfull":"1,5,2;6,20,3;21,100,1","steplevel_showfull":"1;10;cir:3#re:0&11;50;cir:3,8#re:0,10",
        "step_show_full":"cir:3,8#re:0,10,20","logic_fullrw":"-1,2,5,90,90,240","deltaLose":2,"deltaTimeFullGift":10,
        "cf_day_active":{"1,3;7,9":{"dtShow":40,"dCall":2},"10,30":{"dtShow":20}},"giftTotalOfday":200,
        "giftDeltatime":5,"step_show_gift":"cir:3#re:0","special_con":{"type":0,"data":[{"start":1,"end":3,"delta":2,
        "full":"cir:3#re:0"},{"start":3,"end":9,"delta":4,"gift":"cir:3#re:0"}]},"cf_open_ad_typen":3,
        "cf_open_ad_showat":1,"cf_open_ad_deltime":30,"cf_open_ad_timebg":20})";
    std::string regions = R"({"default":)" + region;
    // The default entry is already in place, so each key can put a comma before itself. A key such
    // as us,gb is a single entry: eleven here, twelve with the default.
    for (const char* key : {"us,gb", "vn", "de,fr,it", "jp", "kr", "br", "in", "cany_any_ir", "abc_x", "ru", "tr"})
        regions += ",\"" + std::string(key) + "\":" + region;
    regions += "}";
    std::string placements = "{";
    for (const char* kind : {"cf_openad", "cf_banner", "cf_native_bn", "cf_native_cl", "cf_banner_collapse",
                             "cf_banner_rect", "cf_rect_native", "cf_native", "cf_nativefull", "cf_nativeicfull",
                             "cf_full_img", "cf_full", "cf_fullRwInter", "cf_fullRwRw", "cf_gift", "cf_immersive"}) {
        // Before the first kind the string holds just its opening brace, so a length above 1 means
        // an entry is there and needs a comma after it.
        if (placements.size() > 1) placements += ",";
        // Doubled braces come out of fmt as single ones, and the three placeholders are filled in
        // order, hence the kind passed three times: cf_gift gives an entry cf_gift holding
        // cf_gift_default and cf_gift_win.
        placements +=
            fmt::format(R"("{}":{{"{}_default":{{"idx_high_priority":1,"list":"ca-app-pub-1/1;ca-app-pub-1/2"}},
            "{}_win":{{"list":"ca-app-pub-1/3"}}}})",
                        kind, kind, kind);
    }
    placements += "}";
    std::map<std::string, std::string> values = {
        {"map_media_source", "zz,zeta_int;yy,yeta_int"},
        {"ads_region_android", regions},
        {"ads_region2_android", R"({"default":{"full2LevelStartn":3,"full2Deltatime":30,"full2Step":"cir:20#re:1"},
            "us":{"full2TypeShow":3,"cf_ntfull_click":"30,105,70,2,10"}})"},
        {"admob_defaultid_android", R"({"admob":{"cf_banner":"ca-b","cf_open":"ca-o","cf_full_img":"ca-i"}})"},
        {"cf_ids_placement", placements},
        {"mytarget_ad_placement", R"({"default":{"cf_banner":"1;2;3","cf_full":"4;5;6","cf_gift":"7;8;9"}})"},
        {"yandex_ad_placement", R"({"default":{"cf_banner":"R-M-1-1","cf_full":"R-M-1-2","cf_gift":"R-M-1-3"}})"},
        {"cf_log_ab_test_key", R"(["ab1","ab2"])"},
        {"ab1", "a"},
        {"ab2", "b"},
        {"cf_game_update_android", R"({"status":0,"version":216})"},
    };
    for (const char* key :
         {"cf_lv_ktro",         "cf_count_open_checkcon", "cf_lv_checkcon",         "cf_adcanvas_enable",
          "cf_adaudio_enable",  "cf_flag_mylog",          "cf_per_post_adva",       "time_splash_scr",
          "cf_show_first_open", "cf_time_close_ntfull",   "cf_show_langage",        "cf_use_native_cl",
          "cf_bnnt_refresh",    "cf_logic_skip",          "cf_fb_per_post_ads",     "cf_level_playmusic",
          "cf_show_building",   "cf_show_troll_mode",     "cf_show_button_mission", "cf_threshold_troas"})
        values[key] = "5";
    values["cf_post_ad_ntsplash"] = "50";
    values["cf_threshold_troasgr"] = "1000,40,10";
    values["cf_threshold_top"] = "470,660,920,1350,2340";
    values["LvShowRate"] = ",4,22,41,";
    return values;
}

// Measures repeated parses on one helper pair. Activation and the first frame run before the loop,
// so their cost stays out of the figure.
void RemoteConfigParseFull(benchmark::State& state) {
    VirtualClock clock(1'798'502'400'000);
    Engine engine(clock, 1);
    Prefs prefs(std::make_unique<MemoryPrefsBackend>());
    SdkPlatform platform;
    platform.clock = &clock;
    SdkPlatform::install(&platform);
    StandinRemoteConfig remote(engine.dispatcher(), fullRemoteConfig(), StandinRemoteConfig::FailAt::Dependencies);
    RemoteConfigClient::install(&remote);
    auto root = Object::create("Services");
    root->add<AdsHelper>().makeCurrent();
    auto& fir = root->add<FIRhelper>();
    remote.activate(fir, [](bool) {});
    engine.frame();
    for (auto _ : state) {
        // Clears what the previous pass parked, so that passes don't build on each other. It sits
        // inside the timed loop, so its cost is part of the result.
        AdsHelper::Instance->dropParkedRegions();
        fir.parserConfig();
    }
    // The objects go first, and a frame runs while the remote configuration and the platform are
    // still installed, so that anything the engine does in that frame can still reach them.
    Object::destroy(root);
    engine.frame();
    // Both slots hold addresses of locals of this function and must be emptied before it returns.
    RemoteConfigClient::install(nullptr);
    SdkPlatform::install(nullptr);
    ProcessState::teardown();
}
BENCHMARK(RemoteConfigParseFull)->Unit(benchmark::kMillisecond);

// Measures how long the event log takes to come up with a long queue waiting in its file.
void RetryFileLoad10000(benchmark::State& state) {
    // The process id in the name keeps two benchmark processes running at once out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("velmora-bench-{}", ::getpid());
    {
        VirtualClock clock(1'798'502'400'000);
        Engine engine(clock, 1);
        Prefs prefs(std::make_unique<MemoryPrefsBackend>());
        DataFolder data(folder);
        SdkPlatform platform;
        platform.clock = &clock;
        SdkPlatform::install(&platform);
        Services::install({.dataFolder = &data});
        std::string file;
        for (int i = 0; i < 10000; ++i)
            file +=
                fmt::format("{};s;{};s;https://log.velmora.invalid/api/logLevel?gameid=1038&deviceid=abc&version=216"
                            "&platform=ANDROID&country=us&createTime=1798502400;s;{{\"level\":{},\"mode\":\"m\","
                            "\"levelDifficulty\":\"Easy\",\"duration\":\"3\",\"passLevelStatus\":\"Win\","
                            "\"where\":\"main\"}}\n",
                            1'798'502'400'000 - i, i % 4, i);
        // Must come before the first Instance() call in the loop, which is meant to find the file
        // in place.
        data.write(LogEventApi::kFileName, file);
        for (auto _ : state) {
            // Without the reset, later passes would get the existing instance and time little more
            // than reading the size of its queue.
            LogEventApi::resetInstance();
            benchmark::DoNotOptimize(LogEventApi::Instance().listQueueLog.size());
        }
        // The last pass leaves an instance behind; it is dropped while the platform and the data
        // folder it was made with still exist.
        LogEventApi::resetInstance();
        SdkPlatform::install(nullptr);
        Services::uninstall();
    }
    // Runs after the inner block, when the data folder object is already gone. This overload
    // throws if the removal fails.
    std::filesystem::remove_all(folder);
}
BENCHMARK(RetryFileLoad10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvel

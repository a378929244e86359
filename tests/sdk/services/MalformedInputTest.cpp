// Seeded mutation of everything the services read from outside or from disk: remote values, stored configuration
// texts, conversion data, server replies and the retry file. Run under the address and undefined-behaviour
// sanitizers, it shows that no malformed input crashes, and that a bad value only ends its own parse.

#include "tests/sdk/services/ServicesFixture.h"

#include "platform/core/Text.h"
#include "sdk/services/LogEventApi.h"
#include "sdk/services/ObjectAdsCf.h"
#include "sdk/services/PlayerData.h"

#include <random>

namespace korvel::testing {
namespace {

constexpr int kRounds = 600;

// Makes nearly valid texts by a few random edits to a valid one. The same seed gives the same
// edits with the same standard library, so a failing round can be run again; adding or removing a
// pick() changes all that follow.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : m_random(seed) {}

    std::string operator()(std::string text) {
        // Separators and words of the parsed formats, with values at their edges: -2147483649 is
        // one below the smallest 32-bit int, 1e999 is too large for a double, and the single bytes
        // \xff and \xc3 are not complete UTF-8.
        static const char* kPieces[] = {";s;", "\n",   "\"",    "{",           "}",    "[",    "]",       ",",
                                        ":",   "null", "1e999", "-2147483649", "\xff", "\xc3", "\\u0000", "#",
                                        "&",   "cir:", "re:",   "true",        "0.5",  ""};
        const int steps = 1 + pick(3);
        for (int i = 0; i < steps; ++i) {
            // Picked anew for each step because the length changes. It stays within the text, or
            // at 0 when that is empty, so insert, erase and substr never get a position past the
            // end.
            const std::size_t at = text.empty() ? 0 : pick(static_cast<int>(text.size()));
            switch (pick(5)) {
            case 0:
                // Any byte from 0 to 255, a zero byte included. An empty text has no character to
                // replace.
                if (!text.empty()) text[at] = static_cast<char>(pick(256));
                break;
            case 1: text.insert(at, kPieces[pick(static_cast<int>(std::size(kPieces)))]); break;
            case 2: text.erase(at, static_cast<std::size_t>(pick(8))); break;
            // Cuts the text off, as a broken transfer would; at 0 nothing is left.
            case 3: text = text.substr(0, at); break;
            // Repeats up to 11 bytes in place: in "1,5,2", position 2 and length 2 give "1,5,5,2".
            default: text.insert(at, text.substr(at, static_cast<std::size_t>(pick(12)))); break;
            }
        }
        return text;
    }
    // Gives 0 to below - 1; a bound of 0 or less is treated as 1 and gives 0.
    int pick(int below) { return std::uniform_int_distribution<int>(0, std::max(below, 1) - 1)(m_random); }

private:
    std::mt19937 m_random;
};

// The valid values that each round damages one of. Since the map is sorted, an index stands for
// the same key in every run.
const std::map<std::string, std::string> kValidRemote = {
    {"map_media_source", "zz,zeta_int;ir,ironsource_int"},
    {"ads_region_android",
     R"({"default":{"fullDeltatime":30,"step_show_full":"cir:3#re:0","interval_showfull":"1,5,2;6,9,3",
        "steplevel_showfull":"1;10;cir:3#re:0&5;20;cir:8#re:1","logic_fullrw":"1,2,3,4,5,6",
        "cf_day_active":{"1,3;5,9":{"dtShow":5,"dCall":2}},"special_con":{"type":1,"data":[{"start":1,"end":3,"delta":2,
        "full":"cir:3#re:0"}]},"cf_logic_iron":1},"us,abc_x":{"giftTotalOfday":7},"zz":{"bnReload":2}})"},
    {"ads_region2_android",
     R"({"default":{"full2Deltatime":9,"full2Step":"cir:20#re:1","cf_ntfull_click":"1,2,3,4,5"}})"},
    {"admob_defaultid_android", R"({"admob":{"cf_banner":"ca-b","cf_open":"ca-o"},"iron":{"cf_full":"i-f"}})"},
    {"cf_ids_placement",
     R"({"cf_full":{"full_default":{"idx_high_priority":2,"list":"a;b"}},"cf_immersive":{"x":{"list":"c"}}})"},
    {"mytarget_ad_placement", R"({"default":{"cf_banner":"1;2"}})"},
    {"cf_log_ab_test_key", R"(["ab1"])"},
    {"ab1", "b"},
    {"cf_game_update_android", R"({"status":1,"version":300,"gameid":"com.velmora.x"})"},
    {"cf_post_ad_ntsplash", "50"},
    {"cf_threshold_troasgr", "1000,40,10"},
    {"time_splash_scr", "5"},
    {"cf_show_troll_mode", "3"},
};

class MalformedInputTest : public ServicesFixture {};

TEST_F(MalformedInputTest, RemoteValuesNeverCrashTheParseAndItAlwaysEnds) {
    remote.setValues(kValidRemote);
    int parses = 0;
    FIRhelper::CBGetconfig().subscribe(*root, [&] { ++parses; });
    startServices();
    runFor(0.5);
    // The undamaged values must have been parsed and stored first, since each round below checks
    // that a stored value is still there.
    ASSERT_EQ(parses, 1);
    ASSERT_EQ(prefs().getInt("cf_show_troll_mode", -1), 3);
    Mutator mutate(1038);
    for (int round = 0; round < kRounds; ++round) {
        // A fresh copy each round, so one value at most is damaged at a time and damage does not
        // add up.
        auto values = kValidRemote;
        auto it = values.begin();
        std::advance(it, mutate.pick(static_cast<int>(values.size())));
        it->second = mutate(it->second);
        remote.setValues(values);
        remote.activate(*root, [](bool) {});
        frame();
        // Called directly, so the parse runs in this round and an exception that left it would
        // fail the test.
        FIRhelper::Instance->parserConfig();
        // A bad value ends its own parse; what earlier runs stored stays.
        EXPECT_NE(prefs().getInt("cf_show_troll_mode", -1), -1);
    }
}

TEST_F(MalformedInputTest, StoredConfigurationTextsLoadSaveAndLoadAgainAlike) {
    // keys[i] belongs to seeds[i]: a new key needs its seed at the same place, and both arrays
    // must stay equally long.
    const char* keys[] = {"cf_step_banner", "cf_step_full",    "cf_full2StepShow",    "cf_step_gift",
                          "cf_clNumover",   "cf_fullNumover",  "cf_fullsteplevel",    "cf_full_dayactive",
                          "cf_fullrw",      "cf_special_data", "cf_full_excluse_run", "cf_step_native"};
    const char* seeds[] = {"cir:3,8#re:0",
                           "cir:3#re:0,10,20",
                           "cir:20#re:60,61",
                           "cir:3#re:0",
                           "1,5,2;6,9,3",
                           "1,5,2",
                           "1;10;cir:3#re:0&5;20;cir:8",
                           "1,3,5,2;7,9,60,1",
                           "-1,2,5,90,90,240",
                           R"([{"start":1,"end":3,"delta":2,"full":"cir:3#re:0"}])",
                           "1,2",
                           "0,10"};
    Mutator mutate(216);
    for (int round = 0; round < kRounds; ++round) {
        // About half the keys keep their valid text, so a load meets good and bad values side by
        // side.
        for (std::size_t i = 0; i < std::size(keys); ++i)
            prefs().setString(keys[i], mutate.pick(2) ? mutate(seeds[i]) : std::string(seeds[i]));
        // The smallest int overflows as soon as it is negated or multiplied, which the sanitizers
        // would report.
        prefs().setInt("cf_fullDeltatime", mutate.pick(2) ? std::numeric_limits<int>::min() : 30000);
        // The first load and save turn damaged texts into whatever survived. From there a second
        // round must change nothing, or the settings would drift a little with each start.
        ObjectAdsCf first;
        first.loadFromPlayerPrefs();
        first.saveAllConfig();
        const auto savedSpecial = prefs().getString("cf_special_data");
        const auto savedDays = prefs().getString("cf_full_dayactive");
        // A new object, so that what it holds comes from the preferences and not from the first
        // load.
        ObjectAdsCf second;
        second.loadFromPlayerPrefs();
        second.saveAllConfig();
        EXPECT_EQ(prefs().getString("cf_special_data"), savedSpecial);
        // An entry without a range still writes its ";", which the next load skips.
        EXPECT_EQ(split(prefs().getString("cf_full_dayactive"), ';', SplitMode::DropEmpty),
                  split(savedDays, ';', SplitMode::DropEmpty));
        // Equal texts alone would not show a saved array that reads back with fewer conditions.
        EXPECT_EQ(second.listSpecialShow.size(), first.listSpecialShow.size());
    }
}

TEST_F(MalformedInputTest, ConversionDataAndRepliesNeverCrash) {
    startServices();
    runFor(0.2);
    Mutator mutate(7);
    const std::string conversion = R"({"media_source":"Facebook Ads","campaign":"abc_x_y","af_adset":"s","n":5})";
    const std::string reply = R"({"status":1,"top_global":3,"data":[{"userId":"u","name":"n","money":5,"level":2}]})";
    for (int round = 0; round < kRounds * 2; ++round) {
        // Outside the try on purpose of the check: conversion data and deep links must not throw
        // at all, while decode() may reject a reply with an exception.
        AppsFlyerHelperScript::Instance->onConversionDataSuccess(mutate(conversion));
        try {
            (void)PlayerData::decode(mutate(reply));
        } catch (const std::exception&) {
        }
        // Only the value is damaged; the map around it is well formed.
        AppsFlyerHelperScript::Instance->OnDeepLink(
            {DeepLinkStatus::Found, {{"deep_link_value", mutate("abc_def_ir_x")}}});
    }
    // Lets the events set off above reach the log before its bodies are looked at.
    runFor(0.5);
    // Whatever arrived, every body the event log got is one JSON object.
    for (const auto& got : eventLog.received()) EXPECT_TRUE(parseJson(got.body)) << got.body;
}

TEST_F(MalformedInputTest, ADamagedRetryFileLoadsWhatReadsAndNothingElse) {
    std::string valid;
    // Twenty records one millisecond apart, with tries from 0 to 4; record 7 has 7 % 5 = 2 tries.
    // All are recent, so those with 4 tries are not dropped for age.
    for (int i = 0; i < 20; ++i)
        valid += std::to_string(kStartUnixMillis - i) + ";s;" + std::to_string(i % 5) +
                 ";s;https://log.invalid/api/x?a=" + std::to_string(i) + ";s;{\"i\":" + std::to_string(i) + "}\n";
    Mutator mutate(1);
    for (int round = 0; round < kRounds; ++round) {
        // The file has to be in place before the reset, since the next instance reads it when it
        // is made.
        data->write(LogEventApi::kFileName, mutate(valid));
        LogEventApi::resetInstance();
        for (const auto& record : LogEventApi::Instance().listQueueLog) {
            // Whatever loads must write a line that reads back equal; otherwise rewriting the file
            // would alter or lose a record.
            Myapi::ObjectLog reread;
            EXPECT_TRUE(reread.fromData(record.toString()));
            EXPECT_EQ(reread, record);
        }
    }
}

} // namespace
} // namespace korvel::testing

// The running app against a real server on the loopback interface: what goes over the wire, byte for byte.

#include "tests/sdk/services/LoopbackServer.h"

#include "platform/core/Encoding.h"
#include "platform/core/Text.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/GetPlayerInfo.h"
#include "sdk/services/LogEventApi.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace korvel::testing {
namespace {

// The output stream is a temporary, so it is closed and flushed at the end of its statement; the
// settings are therefore complete on disk before the app gets their path. The folder must outlive
// the app that runs on these options.
velmora::Options optionsFor(const TempDir& dir, const std::string& settings) {
    std::ofstream(dir / "settings.json") << settings;
    velmora::Options options;
    options.dataDir = dir / "data";
    options.settingsFile = dir / "settings.json";
    return options;
}

/// Frames until the server holds `count` requests, for at most a few real seconds.
void waitForArrivals(TestApp& app, const LoopbackServer& server, std::size_t count) {
    // The deadline uses the real clock, not the app's. Running out of time is not reported here:
    // the wait just ends, and the caller's checks on what arrived have to fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.arrived().size() < count && std::chrono::steady_clock::now() < deadline) app.frames(1);
    app.frames(2);
}

// Builds a regular expression, not a plain address: the question mark is escaped, and createTime,
// which depends on when the event is made, accepts any digits. The parameters must come in exactly
// this order.
std::string eventQuery(const std::string& kind) {
    const auto* helper = GameHelper::Instance.tryGet();
    // An advertising id of two characters or fewer counts as absent: for "" or "ab" the device id
    // is expected instead.
    const auto device = helper->AdsIdentify.size() > 2 ? helper->AdsIdentify : helper->deviceid;
    return "/api/" + kind + "\\?gameid=1038&deviceid=" + percentEncodeComponent(device) +
           "&version=216&platform=ANDROID&country=" + percentEncodeComponent(helper->countryCode) +
           "&createTime=[0-9]+";
}

TEST(ServerWire, TheAppSendsItsEventsAndSavesAsTheServersReadThem) {
    // Locals are destroyed in reverse order, so the server and the folder outlive the app that
    // uses them.
    LoopbackServer server;
    TempDir dir;
    // No ad fills, so that the only ad event is the one the test sends: a shown ad sends its own.
    TestApp app(optionsFor(dir, R"({"adFill":false,"gameServerUrl":")" + server.base() + R"(","eventLogUrl":")" +
                                    server.base() + R"(/api"})"));
    app.wait(2.5); // the login goes out about 2 s after start
    waitForArrivals(app, server, 1);
    SDKManager::Instance->onPlayGame(9, LevelPassStatus::Play, "main", "classic", TypeDif::Hard);
    // The quotes in the reason must be escaped in the JSON of the event before the whole body is
    // form-encoded. The amount of 25 gives the valueBefore of 0 and valueAfter of 25 expected
    // below.
    GameRes::AddRes(RES_type::GOLD, 25, "win \"x\"", true, 0, nullptr);
    LogEventApi::Instance().LogAds(AdsTypeLog::Interstitial, "full_win");
    // The blanks and the ampersand make the encoding visible: a raw ampersand would end the value
    // and start a new query parameter.
    PlayerPrefsUtil::PlayerId = "Ann & Bo";
    const std::string id = PlayerPrefsUtil::PlayerId;
    PushPlayerInfo::check("userid=" + percentEncodeComponent(id) +
                              "&name=Ann%20%26%20Bo&level=3&platform=android"
                              "&country=us&money=25",
                          nullptr);
    // Six covers the login, the level, resource and ad events, the save asked for here and the
    // conversion data.
    waitForArrivals(app, server, 6);

    // The first conversion data of the run goes out beside them, in its own form.
    auto arrived = server.arrived();
    const auto conversion = std::find_if(arrived.begin(), arrived.end(), [](const auto& got) {
        return got.target.starts_with("/api/AdsMaxConversionData?");
    });
    // This has to stop the test, because the iterator is dereferenced and then erased below, and
    // neither is allowed at the end of the list.
    ASSERT_NE(conversion, arrived.end());
    // The blank at the end of each key belongs to the expected bytes. Tidying it away would make
    // the comparison fail.
    EXPECT_EQ(conversion->body, percentEncodeForm(R"({"af_status ":"Organic","media_source ":"organic",)"
                                                  R"("campaign ":"None"})"));
    arrived.erase(conversion);
    // With the conversion data taken out, the login, three events and the save remain. The game's
    // own save may add to them, hence "at least".
    ASSERT_GE(arrived.size(), 5u);
    const std::string form = "application/x-www-form-urlencoded";
    const auto country = GameHelper::Instance->countryCode;
    // The bodies are written here as readable JSON and encoded when compared. They are compared as
    // whole strings, so the order of keys and the type of a value count: the duration is the
    // string "0", not a number.
    const struct {
        std::string kind;
        std::string body;
    } events[] = {
        {"login", "{\"country\":\"" + country + "\"}"},
        {"logLevel",
         R"({"level":9,"mode":"classic","levelDifficulty":"Hard","duration":"0","passLevelStatus":"Play","where":"main"})"},
        {"logResource",
         R"({"level":1,"flowType":"source","itemType":"gold","itemId":1,"currency":"gold","amount":25,"valueBefore":0,)"
         R"("valueAfter":25,"dictionaryDetail":"win \"x\""})"},
        {"logAd", R"({"level":1,"typeAd":"Interstitial","where":"full_win","count":1})"},
    };
    // Requests go out side by side, so they may arrive in any order.
    auto find = [&](const std::string& prefix) {
        const auto at = std::find_if(arrived.begin(), arrived.end(),
                                     [&](const auto& got) { return got.target.starts_with(prefix); });
        // A missing request gives an empty record, so the check of its method fails with a message
        // and nothing past the end is read.
        return at == arrived.end() ? LoopbackServer::Arrived{} : *at;
    };
    for (std::size_t i = 0; i < std::size(events); ++i) {
        // The question mark ends the path, so an event whose name merely begins with this kind is
        // not picked.
        const auto got = find("/api/" + events[i].kind + "?");
        EXPECT_EQ(got.method, "POST") << events[i].kind;
        // The match must cover the whole target, so an extra or missing parameter fails too.
        EXPECT_TRUE(std::regex_match(got.target, std::regex(eventQuery(events[i].kind)))) << got.target;
        EXPECT_EQ(got.contentType, form) << events[i].kind;
        EXPECT_EQ(got.body, percentEncodeForm(events[i].body)) << events[i].kind;
    }
    // The game saves its own record when its scene starts; this is the one the test asked for.
    const auto save = find("/api/velmora/savedata?userid=" + percentEncodeComponent(id));
    EXPECT_EQ(save.method, "POST");
    EXPECT_EQ(save.target, "/api/velmora/savedata?userid=" + percentEncodeComponent(id) +
                               "&name=Ann%20%26%20Bo&level=3&platform=android&country=us&money=25");
    // The save carries its data in the query alone; the POST has neither a body nor a content
    // type.
    EXPECT_EQ(save.body, "");
    EXPECT_EQ(save.contentType, "");
    // The name is looked up in its plain form, which shows that the server's decoding undoes the
    // app's encoding.
    const auto records = server.gameServer.records();
    EXPECT_TRUE(
        std::any_of(records.begin(), records.end(), [](const auto& record) { return record.name == "Ann & Bo"; }));
}

// Two leaderboard requests are made with no frame between them, and each reply has to come back
// through the callback given with its own request.
TEST(ServerWire, LeaderboardRepliesReachTheirOwnCallbacks) {
    LoopbackServer server;
    server.setMode(LoopbackServer::Mode::Slow);
    server.setSlowness(std::chrono::milliseconds(150));
    TempDir dir;
    TestApp app(optionsFor(dir, R"({"gameServerUrl":")" + server.base() + R"("})"));
    app.frames(5);
    PlayerPrefsUtil::PlayerId = "p 1";
    std::vector<std::pair<int, std::optional<PlayerData>>> replies;
    // The number stored with each reply is the state passed as the second argument, 0 for the
    // world and 1 for the country, so the order of the replies does not matter.
    GetPlayerInfo::check(0, 0, [&](std::optional<PlayerData> data) { replies.emplace_back(0, std::move(data)); });
    GetPlayerInfo::check(0, 1, [&](std::optional<PlayerData> data) { replies.emplace_back(1, std::move(data)); });
    waitForArrivals(app, server, 2);
    // A request that has arrived is not yet a reply delivered, so this second wait runs frames
    // until both callbacks have been called.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (replies.size() < 2 && std::chrono::steady_clock::now() < deadline) app.frames(1);
    ASSERT_EQ(replies.size(), 2u);
    for (const auto& [state, data] : replies) {
        ASSERT_TRUE(data) << state;
        // The world page lists every country; the country page only the player's own.
        const bool mixed = std::any_of(data->data.begin(), data->data.end(),
                                       [&](const Infor& entry) { return entry.country != data->data[0].country; });
        // Entries are compared with the first one, so a list from one country gives false. An
        // empty list gives false as well, which fails the world page.
        EXPECT_EQ(mixed, state == 0) << state;
    }
    const auto arrived = server.arrived();
    const auto user = percentEncodeComponent(std::string(PlayerPrefsUtil::PlayerId));
    // An empty country code is expected on the wire as "default".
    const auto country = percentEncodeComponent(
        GameHelper::Instance->countryCode.empty() ? std::string("default") : GameHelper::Instance->countryCode);
    std::vector<std::string> targets;
    for (const auto& got : arrived) targets.push_back(got.target);
    // Exactly these two targets are accepted, in either order; another request to this server
    // would fail the test. The two pages put their parameters in different sequences.
    EXPECT_THAT(targets, ::testing::UnorderedElementsAre(
                             "/api/velmora/leaderboard?page=0&userid=" + user + "&country=" + country,
                             "/api/velmora/leaderboard_country?country=" + country + "&page=0&userid=" + user));
}

} // namespace
} // namespace korvel::testing

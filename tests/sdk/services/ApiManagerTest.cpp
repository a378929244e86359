/*
 * Checks ApiManager's requests against scripted server routes: how bodies are encoded, when the
 * cache answers instead of the server, how server time is reported and how failures reach the
 * callback. Requests to the echo host are recorded in seen, so a test can tell a cached answer
 * from a fetched one by whether the server was asked. Replies arrive while frames run, so results
 * are read only after frame() or runFor().
 */
#include "tests/sdk/services/ServicesFixture.h"

#include "platform/clients/Reachability.h"
#include "platform/standins/StandinEventLog.h"
#include "sdk/services/ServiceLinks.h"

#include <gmock/gmock.h>

namespace korvel::testing {
namespace {

class ApiManagerTest : public ServicesFixture {
protected:
    // The routes are set before the services start, so a request made during startup already finds
    // them. Both handlers read the fixture when they are called, which lets a test flip dated
    // between two requests.
    void SetUp() override {
        http.route("https://echo.invalid", [this](const ServerRequest& request) {
            seen.push_back(request);
            if (request.path == "/missing") return ServerReply{.status = 404, .body = "gone"};
            if (request.path == "/short") return ServerReply{.status = 200, .body = "ééé"};
            return ServerReply{.status = 200, .body = "fresh reply"};
        });
        http.route(std::string(ServerAddresses::kTime), [this](const ServerRequest&) {
            return dated ? timeReply(kStartUnixMillis + 5000) : ServerReply{.status = 200};
        });
        startServices();
    }
    ApiManager& api() { return *ApiManager::Instance; }
    std::vector<ServerRequest> seen;
    bool dated = true;
};

TEST_F(ApiManagerTest, FormBodiesAndErrorStatuses) {
    std::vector<std::pair<bool, std::string>> results;
    auto keep = [&](bool ok, std::string text) { results.emplace_back(ok, std::move(text)); };
    // The last two arguments let the cache answer and let the reply be stored; with both off, each
    // request has to reach the server.
    api().postRequest("https://echo.invalid/form", std::string(R"({"a":"b c"})"), keep, -1, false, false);
    api().postRequest("https://echo.invalid/empty", std::string(), keep, -1, false, false);
    api().getRequest("https://echo.invalid/missing", keep, -1, false, false);
    frame();
    ASSERT_EQ(seen.size(), 3u);
    // The whole JSON text is percent-encoded with lower-case hex digits, and a space becomes %20,
    // not a plus sign.
    EXPECT_EQ(seen[0].body, "%7b%22a%22%3a%22b%20c%22%7d");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[1].body, "");
    // An empty body goes out without a content type.
    EXPECT_EQ(seen[1].contentType, "");
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], (std::pair<bool, std::string>{true, "fresh reply"}));
    EXPECT_FALSE(results[2].first);
}

// Length counts in characters: the three accented letters take 6 bytes and would pass a limit of
// five if bytes were counted. Offline, even a long enough entry is passed over and the request
// goes out.
TEST_F(ApiManagerTest, TheCacheAnswersOnlyWithMoreThanFiveCharactersAndOnlyOnline) {
    const struct {
        const char* cached;
        NetworkReachability reach;
        bool fromCache;
    } cases[] = {{"12345", NetworkReachability::ViaLocalAreaNetwork, false},
                 {"123456", NetworkReachability::ViaLocalAreaNetwork, true},
                 {"123456", NetworkReachability::NotReachable, false},
                 {"ééé", NetworkReachability::ViaLocalAreaNetwork, false}}; // 3 characters, 6 bytes
    for (const auto& c : cases) {
        data->folder("caches");
        // The entry is written straight to the file that the request will look up, so no earlier
        // request is needed to fill the cache.
        data->write("caches/" + ServiceLinks::cacheFileName("https://echo.invalid/c", 0), c.cached);
        Reachability::set(c.reach);
        seen.clear();
        std::string got;
        api().getRequest(
            "https://echo.invalid/c", [&](bool, std::string text) { got = text; }, -1, true, false);
        runFor(0.3);
        EXPECT_EQ(got, c.fromCache ? c.cached : "fresh reply") << c.cached;
        EXPECT_EQ(seen.empty(), c.fromCache) << c.cached;
    }
    Reachability::set(NetworkReachability::ViaLocalAreaNetwork);
    // A null callback is allowed when only the stored copy matters.
    api().getRequest("https://echo.invalid/stored", nullptr, -1, false, true);
    frame();
    EXPECT_EQ(api().getCache("https://echo.invalid/stored"), "fresh reply");
    api().getRequest("https://echo.invalid/short", nullptr, -1, false, true);
    frame();
    EXPECT_EQ(api().getCache("https://echo.invalid/short"), "");
}

TEST_F(ApiManagerTest, ServerTimeIsLocalWallClockAndAMissingDateStillAnswers) {
    clock.setUtcOffsetSeconds(7 * 3600);
    std::vector<std::pair<bool, std::int64_t>> answers;
    api().getTimeOnline([&](bool ok, std::int64_t millis) { answers.emplace_back(ok, millis); });
    frame();
    dated = false;
    api().getTimeOnline([&](bool ok, std::int64_t millis) { answers.emplace_back(ok, millis); });
    frame();
    ASSERT_EQ(answers.size(), 2u);
    // The reply is dated 5 s after the start time, which tells it from the device clock, and the 7
    // hour offset adds 25'200'000 ms.
    EXPECT_EQ(answers[0], (std::pair<bool, std::int64_t>{true, kStartUnixMillis + 5000 + 7 * 3600 * 1000LL}));
    EXPECT_EQ(answers[1], (std::pair<bool, std::int64_t>{false, -1}));
}

TEST_F(ApiManagerTest, AMultipartFileThatCannotBeReadFailsThroughTheCallback) {
    // An empty optional is not equal to false, so the check below also fails if the callback is
    // never called.
    std::optional<bool> result;
    api().postRequest(
        "https://echo.invalid/upload", ApiManager::Fields{{"a", "1"}},
        ApiManager::Fields{{"file", (folder / "missing.bin").string()}}, [&](bool ok, std::string) { result = ok; }, -1,
        false, false);
    runFor(0.1);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(seen.empty());
}

} // namespace
} // namespace korvel::testing

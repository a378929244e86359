/*
 * Checks that replies of the game server reach the callback of their own request, that they decode
 * as expected, and that a request which cannot run still reports back. Most request tests swap in
 * HeldHttp after startServices(): it keeps each request until the test answers it by its index, so
 * the test picks the order of the replies. The last test uses the real curl client and a loopback
 * server instead, because it measures how long frames take while the network is slow.
 */
#include "tests/sdk/services/ServicesFixture.h"

#include "platform/desktop/CurlHttpClient.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/services/GetPlayerInfo.h"
#include "sdk/services/LogEventApi.h"
#include "tests/platform/io/HeldHttp.h"
#include "tests/sdk/services/LoopbackServer.h"

#include <gmock/gmock.h>

#include <chrono>

namespace korvel::testing {
namespace {

class GameServerTest : public ServicesFixture {
protected:
    // Fields not named here get their default values, so the data folder is handed over again
    // along with the client.
    void useHeld() { Services::install({.dataFolder = data.get(), .http = &held}); }
    HeldHttp held;
};

TEST_F(GameServerTest, RepliesReachTheCallbackOfTheirOwnRequestInAnyOrder) {
    startServices();
    useHeld();
    std::vector<std::string> got;
    // page is captured by value because the loop is over when the replies come; by reference, the
    // callbacks would read a variable that no longer exists.
    for (int page = 0; page < 3; ++page)
        GetPlayerInfo::check(page, 0, [&, page](std::optional<PlayerData> data) {
            got.push_back(std::to_string(page) + ":" + (data ? std::to_string(data->top_global) : "null"));
        });
    ASSERT_EQ(held.held.size(), 3u);
    held.answer(2, {.status = 200, .body = R"({"top_global":30})"});
    held.answer(0, {.status = 200, .body = R"({"top_global":10,"unknown":true})"});
    // A body that is no JSON ends as an empty result for its own request and leaves the others
    // alone.
    held.answer(1, {.status = 200, .body = "<html>busy</html>"});
    EXPECT_THAT(got, ::testing::ElementsAre("2:30", "0:10", "1:null"));
    // An answered callback is taken out, also when its reply was rubbish.
    EXPECT_TRUE(GetPlayerInfo::Instance().callBacks.empty());
}

TEST_F(GameServerTest, RequestIdsStayDistinctAndNullCallbacksFileNothing) {
    auto& api = GetPlayerInfo::Instance();
    auto cb = [](std::optional<PlayerData>) {};
    // An id already used moves up: the second 1000 becomes 1001. 999 was never used but lies below
    // the highest id, so it becomes 1002.
    EXPECT_EQ(api.addQueueCallback(1000, cb), 1000);
    EXPECT_EQ(api.addQueueCallback(1000, cb), 1001);
    EXPECT_EQ(api.addQueueCallback(999, cb), 1002);
    // A null callback gets its id back unchanged, is not stored and does not raise idCurrMax, so
    // 5000 leaves it at 1002.
    EXPECT_EQ(api.addQueueCallback(5000, nullptr), 5000);
    EXPECT_EQ(api.idCurrMax, 1002);
    EXPECT_EQ(api.callBacks.size(), 3u);
}

TEST_F(GameServerTest, ACallbackThatThrowsIsCalledOnce) {
    startServices();
    useHeld();
    int calls = 0;
    PushPlayerInfo::check("userid=x", [&](std::optional<PlayerData>) {
        ++calls;
        // Thrown after the count went up. If the code that turns a bad reply into a null result
        // also caught this, the callback would run a second time and calls would be 2.
        throw std::runtime_error("the caller's fault");
    });
    held.answer(0, {.status = 200, .body = R"({"status":1})"});
    EXPECT_EQ(calls, 1);
}

TEST_F(GameServerTest, RepliesDecodeByMemberNameAndRubbishGivesNothing) {
    const auto full = PlayerData::decode(
        R"({"status":1,"top_global":2.5,"data":[{"userId":"u","name":"n","country":"vn","money":"7","level":3,"top":1,"x":[]},null,)"
        R"({"userId":"v","country":null,"top":2},{"userId":"w","name":null,"top":3}]})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->top_global, 2); // half to even
    // The null among the four entries is skipped and the others keep their order.
    ASSERT_EQ(full->data.size(), 3u);
    // The money arrives as the text "7" and is read as a number; the unknown member "x" is
    // ignored.
    EXPECT_EQ(full->data[0], (Infor{"u", "n", "vn", 7, 3, 1}));
    // A member that is null or absent gives an empty text or 0.
    EXPECT_EQ(full->data[1], (Infor{"v", "", "", 0, 0, 2}));
    EXPECT_EQ(full->data[2], (Infor{"w", "", "", 0, 0, 3}));
    // A bare null is an empty result and not an error, unlike the texts below, which throw.
    EXPECT_FALSE(PlayerData::decode("null"));
    for (const char* rubbish : {"", "[1]", "{\"data\":{}}", "{\"top_global\":\"x\"}", "{\"data\":[1]}", "{"})
        EXPECT_THROW(PlayerData::decode(rubbish), std::exception) << rubbish;
}

TEST_F(GameServerTest, WithoutTheRunnerARequestFailsThroughItsCallback) {
    startServices();
    Object::destroy(Handle<Object>(&ApiManager::Instance->object()));
    frame();
    // The new root has the callback queue but no ApiManager, so nothing can run the request and
    // the failure has to come back through the callback.
    root = Object::create("Services");
    auto& queue = root->add<AdsProcessCB>();
    (void)queue;
    int nulls = 0;
    // Adds 1 for an empty result and 0 for a real one, so the 1 expected below means one failed
    // reply.
    GetPlayerInfo::check(0, 0, [&](std::optional<PlayerData> data) { nulls += !data; });
    runFor(0.1);
    EXPECT_EQ(nulls, 1);
}

// A slow server holds no frame: the request waits on the network while frames go on.
TEST_F(GameServerTest, ASlowServerHoldsNoFrame) {
    // Declared before the client and so destroyed after it: the server is still there while the
    // client shuts down.
    LoopbackServer server;
    server.setMode(LoopbackServer::Mode::Slow);
    server.setSlowness(std::chrono::milliseconds(400));
    CurlHttpClient curl(engine.dispatcher());
    ServerAddresses::configure(server.base(), server.base() + "/api", "", "");
    startServices();
    Services::install({.dataFolder = data.get(), .http = &curl});
    bool answered = false;
    GetPlayerInfo::check(0, 0, [&](std::optional<PlayerData> data) { answered = data.has_value(); });
    // Puts a second request on the slow server, so the frame times below cover the event log as
    // well.
    LogEventApi::Instance().logLogin();
    int framesWhileWaiting = 0;
    double longestFrame = 0;
    // Without a deadline a lost reply would keep the loop going for ever; with it, the test fails
    // on answered.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        // The clock covers frame() alone, not the sleep at the end of the round.
        const auto before = std::chrono::steady_clock::now();
        frame();
        longestFrame =
            std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
        ++framesWhileWaiting;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answered);
    // With pauses of 2 ms, a wait of 400 ms leaves room for far more than 20 frames; a frame that
    // waited for the reply would leave only a few.
    EXPECT_GT(framesWhileWaiting, 20);
    // Half the server's delay: a frame that sat through the 0.4 s would be over it, while ordinary
    // jitter stays below.
    EXPECT_LT(longestFrame, 0.2);
}

} // namespace
} // namespace korvel::testing

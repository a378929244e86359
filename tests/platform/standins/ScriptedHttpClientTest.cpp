/*
 * Checks an HTTP client whose replies come from a handler in the test instead of a network.
 * Sending only queues work: the handler and the reply callback run at the next frame, and each
 * request is tied to an owner object. A reply is dropped when its owner, its request or the client
 * itself is gone by then.
 */
#include "platform/standins/ScriptedHttpClient.h"
#include "platform/scene/Object.h"
#include "tests/support/EngineFixture.h"

namespace korvel {
namespace {

class ScriptedHttp : public testing::EngineFixture {
protected:
    Handle<Object> owner = Object::create("owner");
    ScriptedHttpClient client{engine.dispatcher()};
};

TEST_F(ScriptedHttp, AnswersFromTheHandlerAtTheNextFrameAndLogsTheRequest) {
    int handled = 0;
    client.setHandler([&](const HttpRequest& request) -> std::optional<HttpResponse> {
        ++handled;
        // No value means that no reply comes at all, not even an error.
        if (request.url.ends_with("/silent")) return std::nullopt;
        if (request.url.ends_with("/missing")) return HttpResponse{.status = 404};
        return HttpResponse{.status = 200, .body = "pong"};
    });
    std::vector<std::string> outcomes;
    auto record = [&](HttpResponse reply) { outcomes.push_back(reply.ok() ? reply.body : reply.error); };
    client.send(HttpRequest::post("https://game.test/ping", HttpFormBody{{{"a", "b"}}}), *owner, record);
    client.send(HttpRequest::get("https://game.test/missing"), *owner, record);
    client.send(HttpRequest::get("https://game.test/silent"), *owner, record);
    client.send(HttpRequest::get("file:///etc/passwd"), *owner, record);
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(outcomes.empty());

    frame();
    EXPECT_EQ(handled, 3) << "a refused address never reaches the handler";
    // Both counts are 3 but cover different requests. The handler saw ping, missing and silent;
    // replies came for ping, missing and the file address, which is refused with an error.
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0], "pong");
    EXPECT_EQ(outcomes[1], "HTTP 404");
    EXPECT_NE(outcomes[2].find("only http and https"), std::string::npos);
    ASSERT_EQ(client.sent().size(), 4u);
    EXPECT_EQ(std::get<HttpFormBody>(client.sent()[0].body).fields[0].second, "b");
    frames(3);
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(ScriptedHttp, DropsAnswersForGoneOwnersAbortedRequestsAndADestroyedClient) {
    int calls = 0;
    auto count = [&](HttpResponse) { ++calls; };
    auto other = Object::create("other");
    client.send(HttpRequest::get("https://game.test/"), *other, count);
    Object::destroy(other);
    // Aborted before any frame has run, so the request is still waiting.
    client.abort(client.send(HttpRequest::get("https://game.test/"), *owner, count));
    {
        ScriptedHttpClient shortLived(engine.dispatcher());
        shortLived.send(HttpRequest::get("https://game.test/"), *owner, count);
    }
    frames(3);
    // Each of the three requests above would have added one call.
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace korvel

/*
 * Runs DownLoadUtil and ImageLoader against a real HTTP server on the loopback interface, with the
 * curl client and the SDL image codec in place. A request goes out from the loader, the server
 * answers on its own thread, and the result reaches the callback during a later frame, so the
 * tests pump frames with until(). Files land in the "caches" folder under a name that
 * ImageLoader::url2nameData derives from the address. Hit counters on the server side show whether
 * an answer came from the cache or the network.
 */
#include "app/SdlImageCodec.h"
#include "platform/desktop/CurlHttpClient.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/ImageLoader.h"
#include "tests/sdk/core/SdkFixture.h"
#include "tests/support/Loopback.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace korvel {
namespace {

using namespace std::chrono_literals;

// The name is the Base64 form of the address plus an extension. An extension such as png or jpeg
// is split off first and kept whatever the type: "x.jpeg" encodes just "x". One that is too short
// or too long, as in "x.j" and "x.jpeg2", stays in the encoded part, and the type picks the
// ending: 0 gives .txt, 1 .jpg, 2 .dat. A slash produced by Base64 becomes an underscore, since it
// would otherwise split the file name into a folder and a file.
TEST(CacheNames, ComeFromTheUrlAndKeepAShortExtension) {
    const struct {
        const char* url;
        int type;
        const char* name;
    } cases[] = {
        {"cdn/icon.png", 1, "Y2RuL2ljb24=.png"},
        {"cdn/icon.png", 0, "Y2RuL2ljb24=.png"},
        {"img/a?x=1", 1, "aW1nL2E_eD0x.jpg"},
        {"cdn/data", 0, "Y2RuL2RhdGE=.txt"},
        {"cdn/data", 2, "Y2RuL2RhdGE=.dat"},
        {"x.jpeg", 1, "eA==.jpeg"},
        {"x.j", 1, "eC5q.jpg"},
        {"x.jpeg2", 1, "eC5qcGVnMg==.jpg"},
    };
    for (const auto& [url, type, name] : cases) EXPECT_EQ(ImageLoader::url2nameData(url, type), name) << url;
}

class Downloads : public testing::SdkFixture {
protected:
    void SetUp() override {
        // Two by two pixels at four bytes each make the 16 bytes.
        const PixelImage picture{2, 2, std::vector<std::uint8_t>(16, 0x7f)};
        const auto png = codec.encodePng(picture);
        ASSERT_TRUE(png);
        // The handler keeps its own copy of the encoded picture, because it runs long after this
        // local has gone.
        server.Get("/icon.png", [this, png = *png](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(png, "image/png");
        });
        // Succeeds as HTTP and claims to be a PNG, so only decoding can reveal that it is no
        // picture.
        server.Get("/bad.png", [this](const httplib::Request&, httplib::Response& res) {
            ++badServed;
            res.set_content("not a picture", "image/png");
        });
        server.Get("/data", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("hello text", "text/plain");
        });
        // The last dot of this address lies in a folder name, before the final slash. The server
        // answers normally, so the failure expected for it arises on the client's side.
        server.Get("/a.2/a",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
        server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes but delivers 7 before giving up, which the client must treat as
            // a failed transfer and not as a short file.
            res.set_content_provider(1000, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("partial", 7);
                return false; // the connection drops
            });
        });
        server.set_keep_alive_max_count(1); // so that stopping never waits for an idle connection
        base = testing::serveOnLoopback(server, serverThread);
        ASSERT_FALSE(base.empty());
        http = &curl;
        installServices();
        sdk.images = &codec;
        spawn<DownLoadUtil>("DownLoadUtil");
        spawn<ImageLoader>("ImageLoader");
    }
    // Has to happen before the members are destroyed: the handlers write to the counters, and
    // destroying a thread that is still joinable ends the program.
    void TearDown() override { testing::stopServing(server, serverThread); }
    /// Frames until the condition holds, for a few real seconds at most.
    bool until(const std::function<bool()>& condition) {
        // Uses real time rather than the fixture's settable clock, since the transfers take real
        // time.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            frame();
            if (condition()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    // The type must be the one the loader used, or the name differs: for "/data" type 2 looks for
    // a .dat file and type 0 for a .txt file.
    [[nodiscard]] bool cached(const std::string& url, int type) const {
        return std::filesystem::exists(data.path() / "caches" / ImageLoader::url2nameData(url, type));
    }
    /// Everything in the data folder, so that nothing lands beside the cache.
    [[nodiscard]] std::vector<std::string> files() const {
        // Directory iteration has no fixed order, which does not matter as long as callers expect
        // at most one file. The data folder's own lock file is left out.
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
            if (entry.is_regular_file() && entry.path().filename() != DataFolder::kLockName)
                found.push_back(std::filesystem::relative(entry.path(), data.path()).string());
        return found;
    }

    velmora::SdlImageCodec codec;
    // The dispatcher belongs to the base class, which is fully constructed before this member.
    CurlHttpClient curl{engine.dispatcher()};
    httplib::Server server;
    std::thread serverThread;
    std::string base;
    // Raised on the server's threads and read by the test, hence atomic.
    std::atomic<int> hits{0};
    std::atomic<int> badServed{0};
};

TEST_F(Downloads, AFileIsCachedOnceAndFailuresLeaveNothingThatCounts) {
    const struct {
        const char* path;
        int state;
        bool cachedAfter;
    } cases[] = {{"/data", 1, true}, {"/missing", -1, false}, {"/cut", -1, false}, {"/a.2/a", -1, false}};
    for (const auto& [path, state, cachedAfter] : cases) {
        const std::string url = base + path;
        // Empty until the callback runs, so a missing call cannot be mistaken for a state.
        std::optional<int> got;
        DownLoadUtil::downloadData(url, "", [&](int s) { got = s; });
        EXPECT_FALSE(got) << path; // never inside the call
        ASSERT_TRUE(until([&] { return got.has_value(); })) << path;
        EXPECT_EQ(*got, state) << path;
        EXPECT_EQ(cached(url, 2), cachedAfter) << path;
    }
    // Checked after all four attempts, so it also proves that the interrupted transfer left no
    // partial file under another name.
    EXPECT_EQ(files(), std::vector<std::string>{"caches/" + ImageLoader::url2nameData(base + "/data", 2)});
    EXPECT_EQ(*data.read("caches/" + ImageLoader::url2nameData(base + "/data", 2)), "hello text");
    const int before = hits;
    std::optional<int> again;
    // No frame runs before the check: a cache hit answers inside the call, unlike a fresh
    // download.
    DownLoadUtil::downloadData(base + "/data", "", [&](int s) { again = s; });
    EXPECT_EQ(again, 1); // found in the cache: no request
    EXPECT_EQ(hits, before);
}

// Covers an absolute path, a plain step upwards, and climbs that begin with the cache folder, both
// relative and with its full path; comparing only the start of the text would let the last one
// pass. A refused target still reports -1, so the caller is not left waiting.
TEST_F(Downloads, NoTargetOutsideTheCacheFolderIsWritten) {
    for (const std::string& target : std::vector<std::string>{"/tmp/velmora-escape", "../escape", "caches/../../escape",
                                                              DownLoadUtil::pathCache() + "/../escape"}) {
        std::optional<int> got;
        DownLoadUtil::downloadText(base + "/data", target, [&](int s) { got = s; });
        ASSERT_TRUE(until([&] { return got.has_value(); })) << target;
        EXPECT_EQ(*got, -1) << target;
    }
    EXPECT_TRUE(files().empty());
    // The absolute target needs its own check, because files() looks only inside the data folder.
    EXPECT_FALSE(std::filesystem::exists("/tmp/velmora-escape"));
    std::optional<int> inside;
    // A target inside the cache folder is accepted, and the file takes that name instead of the
    // one derived from the address.
    DownLoadUtil::downloadText(base + "/data", DownLoadUtil::pathCache() + "/named.txt", [&](int s) { inside = s; });
    ASSERT_TRUE(until([&] { return inside.has_value(); }));
    EXPECT_EQ(*inside, 1);
    EXPECT_EQ(files(), std::vector<std::string>{"caches/named.txt"});
}

TEST_F(Downloads, QueuedDownloadsRunOneAtATimeInOrder) {
    std::vector<std::string> order;
    DownLoadUtil::downloadText(base + "/missing", "", [&](int s) { order.push_back("missing " + std::to_string(s)); });
    DownLoadUtil::downloadText(base + "/data", "", [&](int s) { order.push_back("data " + std::to_string(s)); });
    // The first download has already left the list and is running, so only the second one waits.
    EXPECT_EQ(DownLoadUtil::Instance->listLoad.size(), 1u);
    ASSERT_TRUE(until([&] { return order.size() == 2; }));
    // A failed download must not block the queue: its callback comes first, and then the next one
    // starts.
    EXPECT_EQ(order, (std::vector<std::string>{"missing -1", "data 1"}));
}

TEST_F(Downloads, ImagesComeFromTheCacheOnceDownloadedAndBadOnesGiveNothing) {
    TexturePtr first;
    ImageLoader::loadImageTexture(base + "/icon.png", 64, 64, [&](TexturePtr t) { first = std::move(t); });
    ASSERT_TRUE(until([&] { return first != nullptr; }));
    // The texture keeps the picture's own size of 2, not the 64 passed in the call.
    EXPECT_EQ(first->width(), 2);
    EXPECT_TRUE(cached(base + "/icon.png", 1));
    const int before = hits;
    TexturePtr second;
    ImageLoader::loadImageTexture(base + "/icon.png", 64, 64, [&](TexturePtr t) { second = std::move(t); });
    ASSERT_TRUE(until([&] { return second != nullptr; }));
    EXPECT_EQ(hits, before);

    int calls = 0;
    for (const char* path : {"/bad.png", "/missing.png"})
        ImageLoader::loadImageTexture(base + path, 64, 64, [&](TexturePtr) { ++calls; });
    bool done = false;
    ImageLoader::loadImageTexture(base + "/data", 64, 64, [&](TexturePtr) { done = true; });
    // Failed images make no callback, so the loader's own state is the only sign of the end. Both
    // conditions are needed, because the list is already empty while the last entry is still
    // loading.
    until([&] { return ImageLoader::Instance->listLoad.empty() && !ImageLoader::Instance->isloading; });
    frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(done); // text is no picture
    // What does not decode must not stay cached, or later calls would find the broken file instead
    // of asking the server.
    EXPECT_FALSE(cached(base + "/bad.png", 1));

    // A damaged cached file gives no picture either.
    const std::string damaged = ImageLoader::url2nameData(base + "/icon.png", 1);
    data.replace("caches/" + damaged, "garbage");
    ImageLoader::loadImageTexture(base + "/icon.png", 64, 64, [&](TexturePtr) { ++calls; });
    // The optional tells "not called" from "called with null". loadTexttureFromCache reports a
    // damaged file with a null texture, whereas loadImageTexture makes no callback at all.
    std::optional<TexturePtr> fromCache;
    ImageLoader::Instance->loadTexttureFromCache(damaged, 0, 0, [&](TexturePtr t) { fromCache = std::move(t); });
    frames(5);
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(fromCache);
    EXPECT_EQ(*fromCache, nullptr);
}

// With a name given, LoadSprite looks only for that picture in the data folder and ignores the
// address; with an empty name it loads from the address. The first request fails without a
// callback, so the first sprite received is the icon's.
TEST_F(Downloads, SpritesComeFromTheDataFolderByNameOrFromTheWebAndAreKept) {
    std::vector<SpritePtr> got;
    const auto keep = [&](SpritePtr sprite) { got.push_back(std::move(sprite)); };
    ImageLoader::LoadSprite("no-address", "", 8, 8, keep);
    ImageLoader::LoadSprite(base + "/icon.png", "", 8, 8, keep);
    EXPECT_TRUE(got.empty()); // never inside the call
    ASSERT_TRUE(until([&] { return !got.empty(); }));
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->pixelSize, glm::vec2(2, 2));
    EXPECT_EQ(files(), std::vector<std::string>{".png"}); // kept under the empty name, beside the cache
    ImageLoader::LoadSprite("ignored", "pic", 8, 8, keep);
    EXPECT_EQ(got.size(), 1u); // no such picture
    // The name is given without its ending: "pic" is looked up as pic.png.
    data.replace("pic.png", *data.read(".png"));
    ImageLoader::LoadSprite("ignored", "pic", 8, 8, keep);
    ASSERT_EQ(got.size(), 2u); // a picture of the data folder comes at once
    EXPECT_EQ(got[1]->pixelSize, glm::vec2(2, 2));
    // The file kept under the empty name already exists by now, yet the server is asked again, so
    // an empty name is not looked up in the folder.
    ImageLoader::LoadSprite(base + "/bad.png", "", 8, 8, keep);
    ASSERT_TRUE(until([&] { return badServed > 0; }));
    // The counter rises while the server is still answering, so at least 200 ms of frames follow
    // to let the reply arrive and be decoded.
    for (int i = 0; i < 20; ++i) {
        frame();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(got.size(), 2u); // what does not decode gives nothing
}

} // namespace
} // namespace korvel

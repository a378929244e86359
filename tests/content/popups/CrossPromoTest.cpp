/*
 * Runs the whole app against a small HTTP server on the loopback and checks how promoted games
 * appear in the menu and in the list. The fixture starts the server first; start() then writes a
 * catalogue pointing at it into the settings file, launches the app and goes on to the menu.
 * Replies arrive in real time on other threads while the app lives in virtual time, so tests poll
 * with until() instead of waiting a fixed span.
 */
#include "app/App.h"
#include "app/SdlImageCodec.h"
#include "platform/core/Json.h"
#include "platform/io/Prefs.h"
#include "platform/scene/Templates.h"
#include "platform/standins/RecordingLinks.h"
#include "platform/ui/Canvas.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/ui/promo/WrapperBtOtherGame.h"
#include "tests/support/Loopback.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace velmora {
namespace {

using namespace korvel;
using namespace std::chrono_literals;

// Icons served on the loopback; the catalogue comes through the remote configuration.
class CrossPromo : public ::testing::Test {
protected:
    void SetUp() override {
        // 64 bytes are 4 by 4 pixels of four channels each.
        const PixelImage picture{4, 4, std::vector<std::uint8_t>(64, 0xc0)};
        png = *codec.encodePng(picture);
        // The handler runs on the server's threads, which is why the counter is atomic. The
        // picture needs no lock: it is encoded before the server starts and only read afterwards.
        server.Get(R"(/.*\.png)", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(png, "image/png");
        });
        // One request per connection, so no idle connection is left for the server to wait on when
        // it is stopped.
        server.set_keep_alive_max_count(1);
        base = korvel::testing::serveOnLoopback(server, serverThread);
        ASSERT_FALSE(base.empty());
    }
    void TearDown() override {
        // The app goes before the server, so that nothing is still asking for icons when the
        // serving thread ends.
        app.reset();
        korvel::testing::stopServing(server, serverThread);
    }

    void start(const std::vector<std::string>& pkgs) {
        JsonValue games = JsonValue::array();
        for (const auto& pkg : pkgs) {
            JsonValue game = JsonValue::object();
            game.set("pkg", pkg);
            game.set("name", "Game " + pkg);
            game.set("appid", "id." + pkg);
            // Two images for each game, parted by a comma: one.game gets one.game.png and
            // one.game2.png, the pair that the flip-book test needs.
            game.set("icon", base + "/" + pkg + ".png," + base + "/" + pkg + "2.png");
            game.set("link", "");
            game.set("des", "Another game");
            games.push(game);
        }
        JsonValue catalogue = JsonValue::object();
        catalogue.set("ver", 1);
        catalogue.set("games", games);
        JsonValue remote = JsonValue::object();
        // The catalogue travels as a string of JSON inside the JSON settings. With no packages the
        // key is left out altogether, which is a missing catalogue and not an empty one.
        if (!pkgs.empty()) remote.set("cf_game_promo_android", catalogue.dump());
        JsonValue settings = JsonValue::object();
        settings.set("consentAnswer", "refusal");
        settings.set("adFill", false);
        settings.set("remoteConfig", remote);
        settings.set("housePromotion", false); // the makers' own list would stand in for a missing one
        std::ofstream(dir / "settings.json") << settings.dump();
        Options options;
        options.settingsFile = dir / "settings.json";
        app = std::make_unique<korvel::testing::TestApp>(options);
        app->run("until m_TapToPlay\n");
    }
    /// Lets virtual time pass while the loopback answers, for a few real seconds at most.
    bool until(const std::function<bool()>& condition) {
        // The limit is on the real clock because the replies are; each round moves the app on by
        // 0.1 virtual seconds and then sleeps briefly to let the server's threads work.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            app->wait(0.1);
            if (condition()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    bool visible(const char* name) {
        const auto object = Object::find(name);
        return object && object->activeInHierarchy();
    }
    // The cast is to a reference, so it throws if the app was not given the recording links.
    const std::vector<std::string>& links() { return dynamic_cast<RecordingLinks&>(app->app().links()).opened(); }

    SdlImageCodec codec;
    std::string png;
    httplib::Server server;
    std::thread serverThread;
    std::string base;
    std::atomic<int> hits{0};
    korvel::testing::TempDir dir;
    std::unique_ptr<korvel::testing::TestApp> app;
};

TEST_F(CrossPromo, TheMenuShowsTheCachedPromotedGameAndATapOpensItsStorePage) {
    start({"one.game", "two.game"});
    ASSERT_TRUE(until([&] { return hits >= 2; }));
    auto* wrapper = Object::find("btgameOther")->getInParent<WrapperBtOtherGame>();
    ASSERT_NE(wrapper, nullptr);
    // Shown again once its icon is in the cache, as the menu does on its return.
    ASSERT_TRUE(until([&] {
        if (!visible("btgameOther")) wrapper->showPromoGame();
        return visible("btgameOther");
    }));
    // Copied before the tap, since the last check compares it with the game that the rotation has
    // reached by then.
    const std::string shown = wrapper->gameProCurr->pkg;
    app->run("tap btgameOther\n");
    EXPECT_EQ(links().back(), "market://details?id=" + shown);
    EXPECT_NE(Prefs::current().getString("mem_game_promo_click", "").find(shown), std::string::npos);
    EXPECT_NE(FIRhelper::Instance->gamePromoCurr->pkg, shown); // the rotation moved on
}

TEST_F(CrossPromo, TheListShowsOneTileAGameAndHidesTheRest) {
    start({"one.game", "two.game"});
    const Handle<Object> canvas = Object::create("TestCanvas");
    canvas->add<Canvas>().setSortingOrder(300);
    const Handle<Object> list = Templates::instantiate("Prefabs/ListOtherGame", canvas);
    app->frames(2);
    std::vector<PromoGame*> tiles = list->getAllInChildren<PromoGame>(true);
    // The prefab holds three tiles and the catalogue two games, so the third is switched off; it
    // is still found because the search takes in inactive objects.
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_TRUE(tiles[0]->object().activeSelf());
    EXPECT_TRUE(tiles[1]->object().activeSelf());
    EXPECT_FALSE(tiles[2]->object().activeSelf());
    EXPECT_TRUE(until([&] { return tiles[0]->isLoadOk && tiles[1]->isLoadOk; }));
    // Both images of a game arrive: the flip-book runs.
    EXPECT_TRUE(until([&] { return tiles[0]->isani; }));
    Object::destroy(list); // arrivals for destroyed tiles are dropped
    // Nothing is expected after these frames: they give late arrivals a chance to run, and the
    // test passes by getting through them.
    app->frames(5);
}

TEST_F(CrossPromo, WithoutACatalogueNothingShows) {
    start({});
    const Handle<Object> canvas = Object::create("TestCanvas");
    canvas->add<Canvas>();
    const Handle<Object> list = Templates::instantiate("Prefabs/ListOtherGame", canvas);
    // Time passes before the checks, so that something shown late would be caught.
    app->wait(2);
    EXPECT_FALSE(visible("btgameOther"));
    EXPECT_FALSE(list->findChild("Row")->activeSelf());
    EXPECT_EQ(hits, 0);
}

} // namespace
} // namespace velmora

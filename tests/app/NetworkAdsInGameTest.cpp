// The other ad networks in the running game: which network's test ad the player meets at the first win, by the
// default waterfall and by a remote step list, and what comes when that network has no fill.

#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace korvel {
namespace {

/// Plays the first level as a player would, up to the first full-screen test ad; its network, or "" when the
/// level ended without one.
std::string networkOfFirstFullScreenAd(testing::TestApp& game, const char* shotName) {
    auto& driver = game.driver();
    driver.until("m_TapToPlay");
    driver.tap("m_TapToPlay");
    for (int frame = 0; frame < 60 * 200; ++frame) {
        if (const auto ad = Object::find("StandinTestAd")) {
            driver.wait(0.5);
            // Set VELMORA_SHOTS to a folder to look at the ads.
            if (const char* folder = std::getenv("VELMORA_SHOTS"))
                driver.shot(std::string(folder) + "/" + shotName + ".png");
            // Its mark reads "Test ad · network · placement".
            const auto words = ad->findDescendant("Words");
            if (!words) return "?";
            const std::string mark = words->get<Text>()->text();
            const std::string dot = " · ";
            const auto from = mark.find(dot);
            const auto to = from == std::string::npos ? from : mark.find(dot, from + dot.size());
            return to == std::string::npos ? "?" : mark.substr(from + dot.size(), to - from - dot.size());
        }
        const auto names = driver.screen();
        const auto shown = [&](std::string_view name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        if (shown("btnGetIt") || shown("btnNoThask")) return "";
        if (shown("m_BtnHoldToMmoveUp")) {
            driver.tap("m_BtnHoldToMmoveUp");
            driver.press({0.5f, 0.7f});
            driver.wait(1.5);
            driver.release();
            continue;
        }
        driver.frame();
    }
    return "";
}

std::string regionSteps(const std::string& step) {
    return R"({"remoteConfig": {"ads_region_android": "{\"default\": {\"step_show_full\": \")" + step +
           R"(\", \"step_show_banner\": \"cir:3#re:0\"}}"}})";
}

TEST(NetworkAdsInGame, TheFirstWinShowsTheNetworkItsStepNamesAndTheNextWithoutFill) {
    const struct {
        const char* name;
        std::string settings; // laid over the defaults; empty: the defaults
        const char* network;
    } cases[] = {
        {"default-levelplay", "", "levelplay"},
        {"step-facebook", regionSteps("cir:70#re:0"), "facebook"},
        {"step-max", regionSteps("cir:60#re:0"), "applovin"},
        {"step-mytarget", regionSteps("cir:8#re:0"), "mytarget"},
        {"step-yandex", regionSteps("cir:9#re:0"), "yandex"},
        {"mytarget-without-fill", regionSteps("cir:8,9#re:0").insert(1, R"("adFillOff": "mytarget", )"), "yandex"},
        {"levelplay-without-fill", R"({"adFillOff": "levelplay"})", "admob"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        velmora::Options options;
        options.dataDir = dir / "data";
        if (!c.settings.empty()) {
            options.settingsFile = dir / "settings.json";
            std::ofstream(*options.settingsFile) << c.settings;
        }
        testing::TestApp game(options);
        EXPECT_EQ(networkOfFirstFullScreenAd(game, c.name), c.network);
    }
}

} // namespace
} // namespace korvel

// The remote ads configuration in the running app: the interstitial interval it sets decides whether the win of the
// first level brings an interstitial.

#include "platform/core/Json.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace korvel::testing {
namespace {

int interstitialsAt(const LogCapture& log, std::string_view placement) {
    const std::string start = "korvelsdk: ads onAdShowStart pl=" + std::string(placement) + " adformat=interstitial";
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                          [&](const LogCapture::Line& line) { return line.text.starts_with(start); }));
}

TEST(AdsInApp, TheRemoteIntervalPacesTheInterstitialAfterAWin) {
    // The win comes well within 600 s of the first-open ad's close, and well after 5 s.
    const struct {
        const char* adsRegion;
        int winInterstitials;
    } cases[] = {{R"({"default":{"fullDeltatime":5}})", 1}, {R"({"default":{"fullDeltatime":600}})", 0}};
    for (const auto& c : cases) {
        TempDir dir;
        JsonValue remote = JsonValue::object();
        remote.set("ads_region_android", c.adsRegion);
        JsonValue settings = JsonValue::object();
        settings.set("remoteConfig", remote);
        std::ofstream(dir / "settings.json") << settings.dump();
        velmora::Options options;
        options.settingsFile = dir / "settings.json";
        LogCapture log;
        TestApp app(options);
        app.run("until m_TapToPlay\nautoplay\nwait 3\n");
        EXPECT_EQ(app.output(), "won\n");
        EXPECT_EQ(interstitialsAt(log, "full_splash"), 1) << "the first-open ad keeps its own gap";
        EXPECT_EQ(interstitialsAt(log, "full_win"), c.winInterstitials) << c.adsRegion;
    }
}

} // namespace
} // namespace korvel::testing

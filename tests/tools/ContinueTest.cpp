// A lost run continued through the rewarded ad of the lose screen, and one whose ad is closed early, played by
// pointer input alone through the real app, its lose screen and the ad network's stand-in.

#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "platform/standins/OverlayAnswer.h"
#include "sdk/core/GameRes.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/TestApp.h"
#include "tests/tools/ScriptedLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace korvel;

class Continue : public ::testing::Test {
protected:
    korvel::testing::LogCapture log;
    korvel::testing::TestApp app;

    Continue() {
        testing::addGroundAndFinishLine();
        // The game's own lava pool across the road: it kills whatever the runner carries.
        testing::playLevelOne(testing::mapOf({{"Ground", 0}, {"Lava", 8}, {"FinishLine", 30}}));
    }
    ~Continue() override { testing::playLevelOne(std::nullopt); }

    int logged(std::string_view start) const {
        return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                              [&](const auto& line) { return line.text.starts_with(start); }));
    }
    bool tappable(std::string_view name) {
        const auto names = app.driver().screen();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    PlayerController& runner() { return *GameManager::Instance->player; }
};

TEST_F(Continue, AWatchedAdPutsTheRunnerBackWithFiftyNotesAndTheRunGoesOnToTheWin) {
    app.run("autoplay\ntap ClickWathAdsContinue\n");
    EXPECT_EQ(app.output(), "lost\n");
    const float diedAt = runner().m_PosDead.z;
    app.run("until " + std::string(kPatientAnswer) + "\ntap " + std::string(kPatientAnswer) + "\nwait 2\n");
    EXPECT_EQ(GameManager::Instance->GetStateGame(), StateGame::GameContinue);
    EXPECT_EQ(runner().m_ListMoney.size(), 50U);
    EXPECT_FALSE(tappable("btnNoThask"));

    // Back where it died, in the lava that killed it: that must not take the continue away at once.
    app.run("autoplay\n");
    EXPECT_EQ(app.output(), "lost\nwon\n");
    EXPECT_GT(runner().transform().position().z, diedAt + 10);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 2);
    EXPECT_EQ(logged("korvelsdk: fir log event=level_001_lose"), 1);
}

TEST_F(Continue, AnAdClosedEarlyPaysNothingAndTheLevelStartsAgainFromTheMenu) {
    app.run("autoplay\ntap ClickWathAdsContinue\nwait 0.5\ntap CloseAd\nuntil m_TapToPlay\n");
    EXPECT_EQ(app.output(), "lost\n");
    EXPECT_FALSE(tappable("ClickWathAdsContinue"));
    EXPECT_EQ(GameManager::Instance->GetStateGame(), StateGame::Ready);
    EXPECT_EQ(runner().m_ListMoney.size(), 0U);
    EXPECT_EQ(runner().transform().position(), glm::vec3(0));
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 1);
    EXPECT_EQ(logged("korvelsdk: fir log event=level_001_lose"), 1);
}

} // namespace
} // namespace velmora

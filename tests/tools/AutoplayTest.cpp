#include "game/run/GameManager.h"
#include "platform/scene/Templates.h"
#include "sdk/core/GameRes.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/TestApp.h"
#include "tests/tools/ScriptedLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace korvel;

class Autoplay : public ::testing::Test {
protected:
    korvel::testing::TestApp app;

    explicit Autoplay() {
        testing::addGroundAndFinishLine();
        Templates::add("DeadZone", testing::gate("Dead"));
        Templates::add("TutStart", testing::gate("TutStart"));
    }
    ~Autoplay() override { testing::playLevelOne(std::nullopt); }

    void level(std::string text) { testing::playLevelOne(std::move(text)); }
};

TEST_F(Autoplay, RunsIntoHarmAndReportsTheLoss) {
    level(testing::mapOf({{"Ground", 0}, {"DeadZone", 6}}));
    app.run("autoplay\n");
    EXPECT_EQ(app.output(), "lost\n");
}

TEST_F(Autoplay, AnswersTheHoldHintAndReachesTheWin) {
    korvel::testing::LogCapture log;
    level(testing::mapOf({{"Ground", 0}, {"TutStart", 4}, {"FinishLine", 20}}));
    app.run("autoplay\n");
    EXPECT_EQ(app.output(), "won\n");
    int resumed = 0; // the hint stops the game until it is tapped
    for (const auto& line : log.lines()) resumed += line.text.starts_with("korvelsdk: timescale13=");
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 2);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 0), 2 + 1); // the new level plus the first cube's square
}

// The game's own first level, from a new data folder: the hint, the crates and the ramp, by pointer input alone.
TEST(AutoplayFirstLevel, IsWonFromAFreshDataFolderWithItsReportsInOrder) {
    korvel::testing::LogCapture log;
    korvel::testing::TestApp app;
    app.run("autoplay\n");
    EXPECT_EQ(app.output(), "won\n");
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 2);
    EXPECT_GT(GameRes::getRes(RES_type::GOLD, 0), 0) << "the win pays its earning";
    std::vector<std::string> reports;
    for (const auto& line : log.lines())
        for (const char* event : {"ready_game", "start_game_lv001", "level_001_play", "level_001_win"})
            if (line.text == std::string("korvelsdk: fir log event=") + event) reports.emplace_back(event);
    // The next level is made ready behind the win screen only when it is left.
    EXPECT_EQ(reports, (std::vector<std::string>{"ready_game", "start_game_lv001", "level_001_play", "level_001_win"}));
}

} // namespace
} // namespace velmora

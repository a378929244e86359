// The tour's players meet the endings that only they reach, on the levels the tour sends them to, by pointer input
// alone. A change of a level or of the pilot that moves one of them away shows here first.

#include "tools/drive/EndingPlay.h"
#include "tools/drive/EndingSubjects.h"

#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(EndingPlay, EachPlayerMeetsItsEnding) {
    const struct {
        int level;
        bool woman;
        Player player;
        int scene;
        const char* ending;
    } cases[] = {
        {12, false, Player::Spender, 0, "sad stop"},       {5, false, Player::LateStop, 0, "tour, kiss"},
        {6, false, Player::NoPunch, 0, "fight lost"},      {18, true, Player::Spender, 0, "review gate failed"},
        {9, false, Player::Chooser, 7, "second choice 7"},
    };
    for (const auto& row : cases) {
        korvel::testing::TempDir dir;
        storePrefs(dir / "data", playerAtLevel(row.level));
        korvel::testing::TestApp app(dir / "data");
        std::vector<std::string> endings;
        app.driver().setAfterFrame([&] {
            if (const auto now = endingNow(); now && (endings.empty() || endings.back() != *now))
                endings.push_back(*now);
        });
        app.run(row.woman ? "until m_TapToPlay\ntap m_SwitchBtn\n" : "until m_TapToPlay\n");
        playAs(app.driver(), row.player, row.scene);
        app.driver().setAfterFrame({});
        EXPECT_NE(std::find(endings.begin(), endings.end(), row.ending), endings.end())
            << "level " << row.level << ": " << (endings.empty() ? "no ending" : endings.back());
    }
}

} // namespace
} // namespace velmora

/*
 * Drives whole levels from the first press through death, continue, win and restart, and checks
 * the game state, the queued analytics events and which panel is open. A test puts its maps and
 * preferences in place, builds the scene, then presses the play control or calls the game's
 * methods directly. Game time is virtual, so a delay is checked by stepping to just before it ends
 * and then just past it. The event queue outlives a restart, so event counts are totals for the
 * whole test.
 */
#include "tests/game/run/RunFixture.h"

#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Sprite.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/core/SDKManager.h"

#include <gmock/gmock.h>

namespace velmora::testing {
namespace {

using korvel::GameRes;
using korvel::Level_type;
using korvel::PlayerPrefsUtil;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class LevelLifeCycle : public RunFixture {
protected:
    // Matches whole names, so counting level_001_play does not pick up level_001_playagain.
    static int count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    UIController& ui() { return *UIController::Instance; }
    /// A road with a death zone a little ahead.
    void deadlyLevel(int level = 1) { setMap(level, {{"DeadZone", {0, 0, 3}}, {"IsWin", {0, 0, 30}}}); }
    // The press is held, not released. A failed assertion here returns from this helper alone; the
    // calling test goes on.
    void runIntoDeath() {
        press();
        ASSERT_TRUE(runUntil([&] { return runner().isDead(); }, 5));
    }
};

TEST_F(LevelLifeCycle, FirstPressStartsTheLevelOnce) {
    PlayerPrefsUtil::IsMan = 1;
    setMap(1, {});
    startScene();
    EXPECT_EQ(game().m_StateGame, StateGame::Ready);
    EXPECT_FALSE(runner().m_IsRun);

    press();
    release();
    frames(2);
    // A second press while the level is already running; the counts of 1 below show that it
    // reports nothing again.
    press();
    EXPECT_EQ(game().m_StateGame, StateGame::InGame);
    EXPECT_TRUE(runner().m_IsRun);
    const auto names = events();
    EXPECT_EQ(count(names, "ready_game"), 1);
    EXPECT_EQ(count(names, "start_game_lv001"), 1);
    EXPECT_EQ(count(names, "level_001_play"), 1);
    EXPECT_THAT(names, Contains("start_game_with_man"));
}

TEST_F(LevelLifeCycle, DeathReportsTheLossAndOpensTheLoseScreenAfterADelay) {
    deadlyLevel();
    startScene();
    runIntoDeath();
    EXPECT_EQ(game().m_StateGame, StateGame::GameOver);
    EXPECT_EQ(count(events(), "level_001_lose"), 1);
    EXPECT_FALSE(ui().panelInGame->activeSelf());
    // Brackets the delay: still closed 1.3 s after the death, open by 1.6 s.
    runFor(1.3);
    EXPECT_FALSE(ui().m_PanelLose->activeSelf());
    runFor(0.3);
    EXPECT_TRUE(ui().m_PanelLose->activeSelf());
}

TEST_F(LevelLifeCycle, ContinueReportsAReplayAndAPressDoesNotStartTheLevelAgain) {
    deadlyLevel();
    startScene();
    runIntoDeath();
    // Two seconds is past the lose screen's delay, so the continue comes with that screen already
    // open.
    runFor(2);
    game().GameContinue();
    EXPECT_EQ(game().m_StateGame, StateGame::GameContinue);
    EXPECT_TRUE(ui().panelInGame->activeSelf());
    EXPECT_EQ(count(events(), "level_001_playagain"), 1);
    press();
    // The start report stays at 1 while the play report reaches 2: one for the first run and one
    // for the continued run.
    EXPECT_EQ(count(events(), "start_game_lv001"), 1);
    EXPECT_EQ(count(events(), "level_001_play"), 2);
}

TEST_F(LevelLifeCycle, WinRaisesTheCounterOfTheModeAndOpensTheWinScreen) {
    const struct {
        bool troll;
        int normalAfter;
        int trollAfter;
    } cases[] = {{false, 2, 1}, {true, 1, 2}};
    for (const auto& c : cases) {
        RunFixture::maps.clear();
        setMap(1, {});
        // Troll mode looks for its own path, so the same map text is stored under both names.
        maps["Map/Map 1_troll"] = maps["Map/Map 1"];
        if (!GameManager::Instance) startScene();
        // Both counters go back to 1 because the scene is shared by the two cases and the first
        // one left the normal counter at 2.
        GameRes::SetLevel(Level_type::Normal, 1);
        GameRes::SetLevel(Level_type::Troll, 1);
        game().isTrollMode = c.troll;
        game().Restart();
        press();
        // The win is called directly, so the map needs no IsWin gate.
        game().WinGame(2);
        EXPECT_EQ(game().m_StateGame, StateGame::GameWin) << c.troll;
        EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), c.normalAfter) << c.troll;
        EXPECT_EQ(GameRes::GetLevel(Level_type::Troll), c.trollAfter) << c.troll;
        // The queue still holds the first case's win, so the troll case sees 2. Both are named 001
        // because the normal level is 1 at each win.
        EXPECT_EQ(count(events(), "level_001_win"), c.troll ? 2 : 1) << "reports carry the normal level";
        runFor(1.9);
        EXPECT_FALSE(ui().m_PanelWin->activeSelf());
        runFor(0.2);
        EXPECT_TRUE(ui().m_PanelWin->activeSelf());
        // Closed by hand, or the next case would find the panel open before its delay has passed.
        ui().m_PanelWin->setActive(false);
    }
}

TEST_F(LevelLifeCycle, RestartBuildsTheNextLevelAndAsksForARatingOncePerLevel) {
    for (int level : {5, 6}) setMap(level, {});
    startScene();
    GameRes::SetLevel(Level_type::Normal, 5);
    game().Restart();
    EXPECT_EQ(game().m_StateGame, StateGame::Ready);
    EXPECT_EQ(requested.back(), "Map/Map 5");
    EXPECT_EQ(korvel::PlayerPrefsBase::Instance().getInt("mem_flag_show_rate", 0), 0);

    GameRes::SetLevel(Level_type::Normal, 6);
    game().Restart();
    EXPECT_EQ(requested.back(), "Map/Map 6");
    // The flag stores the level number itself, so a second restart on level 6 leaves it at 6.
    EXPECT_EQ(korvel::PlayerPrefsBase::Instance().getInt("mem_flag_show_rate", 0), 6);
    game().Restart();
    EXPECT_EQ(korvel::PlayerPrefsBase::Instance().getInt("mem_flag_show_rate", 0), 6);
    // One for the scene's start and one for each of the three restarts.
    EXPECT_EQ(count(events(), "ready_game"), 4);
}

TEST_F(LevelLifeCycle, PlayerRecordEscapesEveryValue) {
    setMap(1, {});
    startScene();
    PlayerPrefsUtil::PlayerName = "A&B=C D";
    const std::string query = GameManager::playerRecordQuery();
    EXPECT_THAT(query, HasSubstr("&name=A%26B%3DC%20D&"));
    EXPECT_THAT(query, HasSubstr("&level=1&platform=android&country=default&money=0"));
    // The stored id begins with the typed name, so it must not add fields either.
    EXPECT_THAT(query, Not(HasSubstr("&B=")));
    // The five separators stand before name, level, platform, country and money. An unescaped &
    // from the name or the id would raise the count.
    EXPECT_EQ(std::count(query.begin(), query.end(), '&'), 5);
}

TEST_F(LevelLifeCycle, FlagsFallBackToTheUsFlagAndTheFirstOfANameWins) {
    setMap(1, {});
    auto us = std::make_shared<korvel::Sprite>();
    auto vn = std::make_shared<korvel::Sprite>();
    auto otherVn = std::make_shared<korvel::Sprite>();
    {
        // The flags are set while the build scope is still open, before any frame runs; startScene
        // would already have stepped frames by the time it returned.
        korvel::World::BuildScope build;
        startSceneObjects();
        objects().game->listFlags = {{"us", us}, {"vn", vn}, {"vn", otherVn}};
    }
    frames(2);
    EXPECT_EQ(game().GetFlag("vn"), vn);
    EXPECT_EQ(game().GetFlag("zz"), us);
    // With the fallback itself gone, an unknown name gives null.
    game().listSprites.erase("us");
    EXPECT_EQ(game().GetFlag("zz"), nullptr);
}

TEST_F(LevelLifeCycle, AStoredSkinWithoutATemplateWearsSkinZero) {
    // The fixture registers skin 0 alone, so 7 names a template that does not exist.
    PlayerPrefsUtil::CurrIdInShopMale = 7;
    setMap(1, {});
    startScene();
    ASSERT_TRUE(runner().m_BoyAnimtor);
    EXPECT_EQ(runner().m_BoyAnimtor->object().templatePath(), "BaseMan_Skin0");
}

} // namespace
} // namespace velmora::testing

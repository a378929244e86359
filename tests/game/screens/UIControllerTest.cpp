/*
 * Starts the game screens on a small map and plays the menu and the run's interface, by tapping
 * widgets by name or calling the controller directly, then reads widgets, stored preferences and
 * player state. The map and the preferences under test are set before startScreens(), and ui(),
 * game() and player() are used after it. A test that starts the screens more than once destroys
 * the world's roots and runs a frame in between.
 */
#include "game/run/PlayerController.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/core/SDKManager.h"
#include "tests/game/screens/ScreensFixture.h"

#include <optional>

namespace velmora::testing {
namespace {

using namespace korvel;

class Menu : public ScreensFixture {
protected:
    // An empty level 1 is enough for most of the menu; a test that needs obstacles or another
    // level calls setMap() again before startScreens().
    Menu() { setMap(1, {}); }
};

TEST_F(Menu, TapToPlayHidesTheMenuShowsTheHudAndStartsTheLevel) {
    startScreens();
    EXPECT_TRUE(shown("m_MainPanel"));
    EXPECT_FALSE(shown("panelInGame"));
    EXPECT_EQ(ui().m_Level->text(), "Level 1");
    ASSERT_TRUE(tapWidget("m_TapToPlay"));
    EXPECT_FALSE(shown("m_MainPanel"));
    EXPECT_TRUE(shown("panelInGame"));
    EXPECT_EQ(game().GetStateGame(), StateGame::InGame);
}

TEST_F(Menu, FreeSpinsRefillOnceADay) {
    // The row with the earlier day goes from 0 spins to 3. The two rows with the later day keep 0
    // and 2, so neither a used-up nor a half-used count is refilled within the day.
    const struct {
        int storedDay;
        int spinsLeft;
        int spins;
    } cases[] = {{20261228, 0, 3}, {20261229, 0, 0}, {20261229, 2, 2}};
    for (const auto& c : cases) {
        PlayerPrefsUtil::DaySpin = c.storedDay;
        PlayerPrefsUtil::CountXnSpin = c.spinsLeft;
        startScreens();
        EXPECT_EQ(PlayerPrefsUtil::CountXnSpin, c.spins) << c.storedDay;
        EXPECT_EQ(shown("iconNotifySpin"), c.spins > 0) << c.storedDay;
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        frame();
    }
}

TEST_F(Menu, LevelRefreshGatesTheTrollButtonAndTheBuildingFlag) {
    // The rows sit on both sides of two limits: the building flag changes between levels 5 and 6,
    // the troll button between 9 and 10.
    const struct {
        int level;
        bool trollShown;
        int building;
    } cases[] = {{5, false, 2}, {6, false, 1}, {9, false, 1}, {10, true, 1}}; // 2: set in the first session
    for (const auto& c : cases) {
        setMap(c.level, {});
        GameRes::SetLevel(Level_type::Normal, c.level);
        // Put back to -1 on each pass, or the 1 stored at level 6 would still be there and satisfy
        // the check at level 9.
        PlayerPrefsBase::Instance().setInt("has_enable_building", -1);
        startScreens();
        EXPECT_EQ(shown("m_TrollModeBtn"), c.trollShown) << c.level;
        EXPECT_EQ(PlayerPrefsBase::Instance().getInt("has_enable_building", -1), c.building) << c.level;
        EXPECT_EQ(ui().m_LevelInGame->text(), std::to_string(c.level));
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        frame();
    }
}

TEST_F(Menu, TheFirstDecentStartIsFreeAndLaterOnesNeedAnAd) {
    startScreens();
    ui().ChooseDecent();
    EXPECT_EQ(player().m_MoneyEarn, 1000);
    EXPECT_EQ(PlayerPrefsUtil::FirstTutChooseDecent, 1);
    EXPECT_TRUE(shown("panelInGame"));
    EXPECT_FALSE(player().m_IsJump); // the press of the choice is let go at once

    // The stored first choice outlives the restart, so this second choice has to go through an ad.
    // The 0 below also shows that the 1000 of the first run was cleared.
    GameManager::Instance->Restart();
    frames(2);
    ui().ChooseDecent(); // no ad can be shown here
    EXPECT_EQ(player().m_MoneyEarn, 0);
    EXPECT_FALSE(ui().flagLoadingads);
    EXPECT_TRUE(shown("m_MainPanel"));
}

TEST_F(Menu, TheDecentAdsWaitCoverLiftsWhenEitherAdUnitEnds) {
    startScreens();
    Handle<Object> cover = Object::create("Cover");
    SDKManager::Instance->PopupShowFirstAds = cover;
    // These states end the wait without a reward. Each pass raises the flag and the cover again
    // because the pass before lowered both.
    for (AD_State end : {AD_State::AD_SHOW_FAIL, AD_State::AD_SHOW_MISS_CB, AD_State::AD_CLOSE, AD_State::AD_SHOW_FAIL2,
                         AD_State::AD_CLOSE2}) {
        ui().flagLoadingads = true;
        cover->setActive(true);
        ui().onDecentAd(end);
        EXPECT_FALSE(ui().flagLoadingads) << static_cast<int>(end);
        EXPECT_FALSE(cover->activeSelf()) << static_cast<int>(end);
    }
    EXPECT_EQ(player().m_MoneyEarn, 0);

    ui().flagLoadingads = true;
    cover->setActive(true);
    // The order decides the payment: AD_CLOSE alone paid nothing in the loop, but after
    // AD_REWARD_OK the same state leaves 1000.
    ui().onDecentAd(AD_State::AD_REWARD_OK);
    EXPECT_TRUE(cover->activeSelf()); // until the ad closes
    ui().onDecentAd(AD_State::AD_CLOSE);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(player().m_MoneyEarn, 1000);
}

TEST_F(Menu, TheAudioAdIsAskedForOnceTheRunIsHalfWay) {
    startScreens();
    ASSERT_TRUE(tapWidget("m_TapToPlay"));
    // The limit includes the half itself: 0.49 does not ask for the ad, 0.5 does.
    ui().SetBarProgress(0.49f);
    EXPECT_FALSE(ui().isActiveAds);
    ui().SetBarProgress(0.5f);
    EXPECT_TRUE(ui().isActiveAds);
    EXPECT_FLOAT_EQ(ui().m_BarProgress->fillAmount(), 0.5f);
}

TEST_F(Menu, TheHoldHintStopsTheGameUntilItIsTapped) {
    startScreens();
    SDKManager::Instance->isAdsShowFirsted = false; // no first-open ad holds the game meanwhile
    ASSERT_TRUE(tapWidget("m_TapToPlay"));
    ui().ShowHoldToMoveUp();
    EXPECT_EQ(Time::timeScale(), 0);
    // Frames go on while game time stands still, so this shows that the pause does not run out by
    // itself.
    frames(30);
    EXPECT_EQ(Time::timeScale(), 0);
    ASSERT_TRUE(tapWidget("m_BtnHoldToMmoveUp"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(shown("m_BtnHoldToMmoveUp"));
}

TEST_F(Menu, PressingTheHoldHintClimbsAtOnceUntilTheFingerLifts) {
    // On the hint's card, and where a new player presses: on the runner and on the road ahead.
    const struct {
        const char* where;
        std::optional<glm::vec2> at; // a share of the screen from its lower left; none: the card's centre
    } cases[] = {{"card", std::nullopt}, {"runner", glm::vec2{0.5f, 0.45f}}, {"road", glm::vec2{0.5f, 0.65f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        startScreens();
        SDKManager::Instance->isAdsShowFirsted = false;
        ASSERT_TRUE(tapWidget("m_TapToPlay"));
        // Gives the runner notes to climb on; fewer than 30 left after ten frames is how the test
        // sees them being spent.
        player().AddMoneyBonus(300);
        ui().ShowHoldToMoveUp();
        // A share is scaled to pixels, so {0.5, 0.45} on a 1000 by 2000 screen is (500, 900). The
        // card's centre is a canvas position and needs toPointer() instead.
        const glm::vec2 at = c.at ? uiSystem.screen().pixels * *c.at
                                  : uiSystem.screen().toPointer(*UiSystem::centreOf(ui().m_BtnHoldToMmoveUp->object()));
        // Gives the change of button a frame of its own, with beginFrame() on both sides, so that
        // the ten frames after the press see a finger held down and not a new press.
        const auto pointer = [&](bool down) {
            Input::beginFrame();
            Input::mouseButton(0, down, at);
            frame();
            Input::beginFrame();
        };
        pointer(true);
        EXPECT_EQ(Time::timeScale(), 1);
        frames(10);
        EXPECT_TRUE(player().m_IsJump);
        EXPECT_LT(player().m_ListMoney.size(), 30u); // notes are spent on the climb
        EXPECT_TRUE(shown("m_BtnHoldToMmoveUp"));    // the hint says what the finger is doing until it lifts
        pointer(false);
        EXPECT_FALSE(player().m_IsJump);
        EXPECT_FALSE(shown("m_BtnHoldToMmoveUp"));
        EXPECT_EQ(Time::timeScale(), 1);
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        frame();
    }
}

TEST_F(Menu, AContinuedRunnerAsksForTheTapItWaitsFor) {
    // The box at z 4 stops a runner that is never steered long before the finish at z 40, which
    // gives the test its death.
    setMap(1, {{"Box", {0, 0, 4}}, {"IsWin", {0, 0, 40}}});
    startScreens();
    SDKManager::Instance->isAdsShowFirsted = false;
    ASSERT_TRUE(tapWidget("m_TapToPlay"));
    ASSERT_TRUE(runUntil([&] { return player().isDead(); }, 5));
    EXPECT_FALSE(shown("TapToRun")) << "nothing to tap for while the runner lies there";
    ASSERT_TRUE(runUntil([&] { return shown("m_PanelLose"); }, 5));
    ui().SetLoseGame(false); // as a watched continue ad leaves it
    game().GameContinue();
    EXPECT_FALSE(shown("TapToRun")) << "not over the count-in";
    ASSERT_TRUE(runUntil([&] { return !ui().panelContinueDead->activeSelf(); }, 3));
    // Put back above the road, the runner comes down onto it; the cue waits until it stands there.
    glm::vec3 last = player().transform().position();
    float movedWhileCued = 0;
    int cuedFrames = 0;
    // Watches 360 frames and keeps the longest step made while the cue was visible.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        this->frame();
        const glm::vec3 at = player().transform().position();
        if (shown("TapToRun")) {
            movedWhileCued = std::max(movedWhileCued, glm::distance(at, last));
            ++cuedFrames;
        }
        // Updated on frames without the cue too, so the first cued frame is measured against the
        // one just before it.
        last = at;
    }
    // Without this count the zero movement below would also pass if the cue never appeared.
    EXPECT_GT(cuedFrames, 60) << "the cue shows once the runner stands";
    EXPECT_EQ(movedWhileCued, 0) << "and never while it still moves";
    EXPECT_TRUE(shown("TapToRun"));
    ASSERT_TRUE(tapWidget("BtnJumpDown"));
    EXPECT_TRUE(player().m_IsRun);
    EXPECT_FALSE(shown("TapToRun"));
}

TEST_F(Menu, GoldChangesShowTheNewBalanceInTheShortForm) {
    startScreens();
    ui().UpdateMoneyTotal(150'000'000, true);
    EXPECT_EQ(ui().m_Money->text(), "150M");
    // Takes more than there is: 150M less 200M would fall below zero, and the label stops at 0.
    ui().UpdateMoneyTotal(-200'000'000, true);
    EXPECT_EQ(ui().m_Money->text(), "0");
}

} // namespace
} // namespace velmora::testing

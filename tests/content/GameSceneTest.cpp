/*
 * Runs the app from its start until the game scene's manager appears, then checks that the level
 * waits in Ready and that one press moves it to InGame and is noted by the SDK.
 */
#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "platform/scene/Scenes.h"
#include "sdk/core/SDKManager.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using korvel::testing::TestApp;

TEST(GameScene, TheAppReachesALevelThatWaitsForTheFirstPress) {
    TestApp app;
    // Ends early once the manager exists, and gives up after 1200 frames.
    for (int i = 0; i < 60 * 20 && !GameManager::Instance; ++i) app.frames(1);
    ASSERT_TRUE(GameManager::Instance) << "the splash hands over to the game scene";
    EXPECT_EQ(korvel::Scenes::activeIndex(), 1);
    app.frames(5);
    GameManager& game = *GameManager::Instance;
    EXPECT_EQ(game.m_StateGame, StateGame::Ready);
    ASSERT_TRUE(game.player);

    game.player->BtnJumpDown();
    EXPECT_EQ(game.m_StateGame, StateGame::InGame);
    EXPECT_EQ(korvel::SDKManager::Instance->statusCheckFollowPlay, 1) << "the level start reached the SDK";
}

} // namespace
} // namespace velmora

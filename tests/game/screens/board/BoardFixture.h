#pragma once
// The real app with no window, opened on the board mini-game from the menu; the joystick is dragged by pointer.

#include "game/screens/board/BoardMinigame.h"
#include "game/screens/board/EarnPlayer.h"
#include "game/screens/board/EnemyBot.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora::testing {

class BoardFixture : public ::testing::Test {
protected:
    BoardFixture();
    ~BoardFixture() override;

    void startApp();
    /// Opens the board from the menu; the countdown has just begun.
    void openBoard();
    /// Waits out the countdown.
    void waitForStart();

    BoardMinigame& match() { return *BoardMinigame::Instance; }
    EarnPlayer& player() { return *match().m_EarnPlayer; }
    EnemyBot& rival(std::size_t index) { return *match().m_Enemys.at(index); }
    /// Holds the joystick pushed towards `direction` (x right, y up, length up to 1) for that long, then lets go.
    void steer(glm::vec2 direction, double seconds);
    /// Walks the player to a point of the board by the joystick, a few steps at a time; false when it cannot.
    bool walkTo(glm::vec3 target, double giveUpSeconds = 12);
    void tap(const std::string& widget);
    [[nodiscard]] bool tappable(const std::string& widget);
    [[nodiscard]] static int gold();
    void watchAd();
    bool shot(const std::string& name);

    korvel::testing::TestApp& app() { return *m_app; }
    korvel::testing::TempDir dir;

private:
    glm::vec2 joystickCentre();
    std::unique_ptr<korvel::testing::TestApp> m_app;
};

} // namespace velmora::testing

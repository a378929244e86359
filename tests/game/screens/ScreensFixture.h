#pragma once
// The game scene with the real screens over the run's objects: the run fixture's physics, maps and templates, plus
// the UI system, so that tests tap widgets by pointer as a player would.

#include "game/run/GameManager.h"
#include "game/screens/UIController.h"
#include "platform/ui/UiSystem.h"
#include "tests/game/run/RunFixture.h"

#include <string_view>

namespace velmora::testing {

class ScreensFixture : public RunFixture {
protected:
    ScreensFixture();
    ~ScreensFixture() override;

    /// Builds the scene with the screens and runs its first frames. Set maps and prefs before.
    void startScreens();

    UIController& ui() { return *UIController::Instance; }
    PlayerController& player() { return *GameManager::Instance->player; }
    /// Presses and releases at the centre of a widget found by name; false when a tap there does not reach it.
    bool tapWidget(std::string_view name);
    [[nodiscard]] bool shown(std::string_view name);
    [[nodiscard]] static int gold();

    korvel::UiSystem uiSystem;
};

} // namespace velmora::testing

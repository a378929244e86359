#pragma once
// The real app with no window, opened on the estate: the menu's button, the tutorial, taps, drags and the wheel
// go through the driver as a player's would.

#include "game/screens/estate/BuildingScreen.h"
#include "game/screens/estate/CameraHandler.h"
#include "game/screens/estate/Item.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace velmora::testing {

class EstateFixture : public ::testing::Test {
protected:
    EstateFixture();
    ~EstateFixture() override;

    /// Starts the app (again, on the same data folder) and waits for the menu.
    void startApp();
    /// Opens the estate from the menu and waits until its screen shows.
    void openEstate();
    /// Leaves it by its back button and waits until the menu is back.
    void leaveEstate();

    BuildingScreen& screen() { return *BuildingScreen::Instance; }
    CameraHandler& camera() { return *CameraHandler::Instance; }
    Item& item(int id) { return *screen().items.at(static_cast<std::size_t>(id - 1)); }
    /// Where a point of the scene is on the screen, from 0 to 1 with y down, as the driver takes points.
    glm::vec2 onScreen(glm::vec3 world);
    /// Taps the middle of an item's model.
    void tapItem(int id);
    void tap(const std::string& widget);
    void drag(glm::vec2 from, glm::vec2 to, int steps = 8);
    /// Whether a release at that point of the view would land on bare ground rather than on a decoration.
    [[nodiscard]] bool onGround(glm::vec2 at);
    void wheel(float notches);
    /// Watches the rewarded ad that the last tap asked for to its end and closes it.
    void watchAd();
    /// After the time an ad would take to pay, no ad is waiting for an answer.
    [[nodiscard]] bool noAdAsked();
    [[nodiscard]] bool tappable(const std::string& widget);
    [[nodiscard]] static int gold();
    /// Writes a screenshot when VELMORA_SHOTS_DIR is set; false when nothing can be drawn here.
    bool shot(const std::string& name);

    korvel::testing::TestApp& app() { return *m_app; }

    korvel::testing::TempDir dir;

private:
    std::unique_ptr<korvel::testing::TestApp> m_app;
};

} // namespace velmora::testing

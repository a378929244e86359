/*
 * Drives the app for the estate tests, turning short calls into driver scripts or into single
 * press, move and release steps. The constructor starts the app, while the item, camera and point
 * helpers go through the screen's and camera's static Instance pointers, so they need an estate
 * that is already open. The driver takes points as fractions with y down and the camera works in
 * pixels with y up, so each conversion between them flips y.
 */
#include "tests/game/screens/estate/EstateFixture.h"

#include "game/screens/UIController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/PoolManager.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiSystem.h"
#include "sdk/core/GameRes.h"
#include "tests/support/PinMesa.h"

#include <cstdlib>

namespace velmora::testing {

using namespace korvel;

EstateFixture::EstateFixture() {
    korvel::testing::pinMesa();
    startApp();
}

EstateFixture::~EstateFixture() = default;

void EstateFixture::startApp() {
    // The old app is destroyed first. Assigning alone would build the second app while the first
    // still held the same data folder.
    m_app.reset();
    m_app = std::make_unique<korvel::testing::TestApp>(dir / "data");
    m_app->run("until m_TapToPlay\n");
}

void EstateFixture::openEstate() {
    // Two cloud steps: the menu's, then the screen's own.
    m_app->run("tap onclickBtnBuilding\nwait 1.5\n");
    ASSERT_TRUE(BuildingScreen::Instance && BuildingScreen::Instance->buildingScreen->activeInHierarchy());
}

void EstateFixture::leaveEstate() {
    m_app->run("tap buttonBack\nuntil m_TapToPlay\n");
}

glm::vec2 EstateFixture::onScreen(glm::vec3 world) {
    const glm::vec2 pixels = UiSystem::current()->screen().pixels;
    const glm::vec3 at = camera().cam->worldToScreenPoint(world, pixels);
    // On a screen 1000 pixels high, a point 250 pixels above the bottom edge becomes y = 0.75.
    return {at.x / pixels.x, 1 - at.y / pixels.y};
}

void EstateFixture::tapItem(int id) {
    const auto hit = item(id).object().findChild("Hit");
    const glm::vec2 at = onScreen(hit->transform().position());
    m_app->driver().press(at);
    // This frame keeps the press and the release apart, so the app sees the finger down before it
    // lifts.
    m_app->driver().frame();
    m_app->driver().release();
    m_app->driver().frame();
}

void EstateFixture::tap(const std::string& widget) {
    m_app->run("tap " + widget + "\n");
}

void EstateFixture::drag(glm::vec2 from, glm::vec2 to, int steps) {
    auto& driver = m_app->driver();
    driver.press(from);
    driver.frame();
    for (int i = 1; i <= steps; ++i) {
        // With 8 steps the first move covers an eighth of the way and the last arrives at the end
        // point, so the release happens there.
        driver.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        driver.frame();
    }
    driver.release();
    driver.frame();
}

bool EstateFixture::onGround(glm::vec2 at) {
    const glm::vec2 pixels = UiSystem::current()->screen().pixels;
    const Ray ray = camera().cam->screenPointToRay({at.x * pixels.x, (1 - at.y) * pixels.y}, pixels);
    const auto hit = Physics::raycast(ray.origin, ray.direction);
    // A ray that meets no collider gives false, so a point beyond the scene's geometry does not
    // count as ground.
    return hit && hit->collider && !hit->collider->object().compareTag("Deco");
}

void EstateFixture::wheel(float notches) {
    m_app->run("wheel " + std::to_string(notches) + "\n");
}

void EstateFixture::watchAd() {
    m_app->run("until StandinPatientAnswer\ntap StandinPatientAnswer\nwait 0.3\n");
}

bool EstateFixture::noAdAsked() {
    m_app->wait(2.5);
    return !tappable("StandinPatientAnswer");
}

bool EstateFixture::tappable(const std::string& widget) {
    for (auto& object : UiSystem::current()->tappableObjects())
        if (object && object->name() == widget) return true;
    return false;
}

int EstateFixture::gold() {
    return GameRes::getRes(RES_type::GOLD, 0);
}

bool EstateFixture::shot(const std::string& name) {
    const char* keep = std::getenv("VELMORA_SHOTS_DIR");
    // An unset variable counts as success, so tests that skip on false still run all their steps.
    if (!keep) return true;
    const auto file = (std::filesystem::path(keep) / (name + ".png")).string();
    try {
        m_app->run("shot " + file + "\n");
    } catch (const velmora::DriveError&) {
        return false;
    }
    return true;
}

} // namespace velmora::testing

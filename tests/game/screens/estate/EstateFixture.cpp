#include "tests/game/screens/estate/EstateFixture.h"

#include "game/screens/UIController.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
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
    m_app.reset();
    m_app = std::make_unique<korvel::testing::TestApp>(dir / "data");
    m_app->run("until m_TapToPlay\n");
}

void EstateFixture::openEstate() {
    RenderSettings::setFog(false);
    RenderSettings::setAmbientSkyColor(rgb(0x869CE2));
    RenderSettings::setAmbientEquatorColor(rgb(0x587CB1));
    RenderSettings::setAmbientGroundColor(rgb(0xFFFFFF));
    for (auto* hidden : {UIController::Instance->m_MainPanel.tryGet(), UIController::Instance->Character.tryGet()})
        if (hidden) hidden->setActive(false);
    if (auto character = korvel::Object::find("Character")) character->setActive(false);
    PoolManager::Instance->pool(PoolName::BoardNodePool).spawn("Building", glm::vec3(0), glm::quat(1, 0, 0, 0));
    m_app->run("until buttonBack\n");
}

void EstateFixture::leaveEstate() {
    m_app->run("tap buttonBack\nuntil m_TapToPlay\n");
}

glm::vec2 EstateFixture::onScreen(glm::vec3 world) {
    const glm::vec2 pixels = UiSystem::current()->screen().pixels;
    const glm::vec3 at = camera().cam->worldToScreenPoint(world, pixels);
    return {at.x / pixels.x, 1 - at.y / pixels.y};
}

void EstateFixture::tapItem(int id) {
    const auto hit = item(id).object().findChild("Hit");
    const glm::vec2 at = onScreen(hit->transform().position());
    m_app->driver().press(at);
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
        driver.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        driver.frame();
    }
    driver.release();
    driver.frame();
}

void EstateFixture::wheel(float notches) {
    m_app->run("wheel " + std::to_string(notches) + "\n");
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

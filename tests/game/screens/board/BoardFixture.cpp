/*
 * Runs the whole app and plays the board as a person would: taps and waits go to the app as script
 * lines, the joystick as pointer presses, moves and releases. The constructor ends on the menu,
 * which openBoard() needs, and the match, its player and the steering can be used after that call.
 */
#include "tests/game/screens/board/BoardFixture.h"

#include "platform/ui/Joystick.h"
#include "platform/ui/UiSystem.h"
#include "sdk/core/GameRes.h"
#include "tests/support/PinMesa.h"

#include <cstdlib>
#include <filesystem>

namespace velmora::testing {

using namespace korvel;

namespace {

// Three numbers and START, one second each; waitForStart() adds a tenth to land just past the
// change.
constexpr double kCountdown = 4;
/// How far the finger pushes the stick, as a share of the view's width, for a full push.
constexpr float kFullPush = 0.2f;

} // namespace

BoardFixture::BoardFixture() {
    korvel::testing::pinMesa();
    startApp();
}

BoardFixture::~BoardFixture() = default;

void BoardFixture::startApp() {
    // Destroyed first, so that two apps never share the data folder, as plain assignment would
    // have it. The folder stays, so a restarted app finds what was saved.
    m_app.reset();
    m_app = std::make_unique<korvel::testing::TestApp>(dir / "data");
    m_app->run("until m_TapToPlay\n");
}

void BoardFixture::openBoard() {
    m_app->run("tap OpenMinigame\nwait 0.75\n");
    ASSERT_TRUE(BoardMinigame::Instance && BoardMinigame::Instance->object().activeInHierarchy());
}

void BoardFixture::waitForStart() {
    m_app->wait(kCountdown + 0.1);
}

glm::vec2 BoardFixture::joystickCentre() {
    const auto centre = UiSystem::centreOf(player().joystick->object());
    const glm::vec2 pointer = UiSystem::current()->screen().toPointer(*centre);
    const glm::vec2 pixels = UiSystem::current()->screen().pixels;
    // Pointer y grows upwards and the driver's downwards: (250, 300) on a 1000 by 2000 screen
    // becomes (0.25, 0.85).
    return {pointer.x / pixels.x, 1 - pointer.y / pixels.y};
}

void BoardFixture::steer(glm::vec2 direction, double seconds) {
    auto& driver = m_app->driver();
    const glm::vec2 from = joystickCentre();
    const float aspect = UiSystem::current()->screen().pixels.x / UiSystem::current()->screen().pixels.y;
    // The aspect keeps the push equally long in pixels both ways: at 1000 by 2000, 0.2 of the
    // width and 0.1 of the height are both 200.
    const glm::vec2 to = from + glm::vec2(direction.x, -direction.y * aspect) * kFullPush;
    driver.press(from);
    driver.frame();
    driver.move(from + (to - from) * 0.5f);
    driver.frame();
    driver.move(to);
    driver.wait(seconds);
    driver.release();
    driver.frame();
}

bool BoardFixture::walkTo(glm::vec3 target, double giveUpSeconds) {
    const double step = 0.1;
    for (double spent = 0; spent < giveUpSeconds; spent += step) {
        const glm::vec3 gap = target - player().transform().position();
        if (glm::length(glm::vec2(gap.x, gap.z)) < 0.4f) return true;
        glm::vec2 push{gap.x, gap.z};
        // A gap of (3, 4) becomes a full push of (0.6, 0.8); one shorter than 1 is kept, so the
        // player slows near the target.
        push /= std::max(1.0f, glm::length(push));
        steer(push, step);
    }
    return false;
}

void BoardFixture::tap(const std::string& widget) {
    m_app->run("tap " + widget + "\n");
}

bool BoardFixture::tappable(const std::string& widget) {
    for (auto& object : UiSystem::current()->tappableObjects())
        if (object && object->name() == widget) return true;
    return false;
}

int BoardFixture::gold() {
    return GameRes::getRes(RES_type::GOLD, 0);
}

void BoardFixture::watchAd() {
    m_app->run("until StandinPatientAnswer\ntap StandinPatientAnswer\nwait 0.3\n");
}

bool BoardFixture::shot(const std::string& name) {
    // With no folder set, no picture is taken and the call still succeeds.
    const char* keep = std::getenv("VELMORA_SHOTS_DIR");
    if (!keep) return true;
    try {
        m_app->run("shot " + (std::filesystem::path(keep) / (name + ".png")).string() + "\n");
    } catch (const velmora::DriveError&) {
        return false;
    }
    return true;
}

} // namespace velmora::testing

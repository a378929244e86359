// The building board of level 15 through the real app: nothing of the run's screen lies under one of the board's
// controls or against it, a runner walking straight ahead is stopped by the house and pays into it, and screenshots of
// it as the runner arrives and pays in. Set VELMORA_SHOTS_DIR to keep them.
#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "game/run/finish/ItemBuildingFinish.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/GameRes.h"
#include "tests/support/PinMesa.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"
#include "tools/drive/Pilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace velmora {
namespace {

constexpr int kBoardLevel = 15;

/// The board's controls, and what of the run's screen stays in view over the board.
constexpr const char* kControls[] = {"DoneClick", "JoystickArea"};
constexpr const char* kHud[] = {"GoldCounter", "Progress", "LevelBadge", "GoalBadge", "RunMoney", "posAdAu"};
/// The room kept clear round each control: a counter a few units off a button reads as stuck to it.
constexpr float kClearance = 24;

void expectNoHudUnderAControl() {
    for (const char* control : kControls) {
        const korvel::Handle<korvel::Object> c = korvel::Object::find(control);
        ASSERT_TRUE(c) << control;
        const korvel::UiRect tight = korvel::RectTransform::of(*c).canvasRect();
        const korvel::UiRect at{tight.min - kClearance, tight.size + 2 * kClearance};
        for (const char* hud : kHud) {
            const korvel::Handle<korvel::Object> h = korvel::Object::find(hud);
            ASSERT_TRUE(h) << hud;
            const korvel::UiRect overlap = at.intersect(korvel::RectTransform::of(*h).canvasRect());
            EXPECT_TRUE(overlap.width() <= 0 || overlap.height() <= 0) << control << " lies over or against " << hud;
        }
    }
}

float flatDistance(const korvel::Object& a, const korvel::Object& b) {
    const glm::vec3 d = a.transform().position() - b.transform().position();
    return glm::length(glm::vec2(d.x, d.z));
}

/// The runner, having walked straight on from the gate, stands short of the house and has paid into it.
void expectStoppedByTheHouseAndPaying() {
    const korvel::Handle<korvel::Object> gate = korvel::Object::find("Entrance");
    const korvel::Handle<korvel::Object> home = korvel::Object::find("Home");
    ASSERT_TRUE(gate && home);
    const auto* item = home->getInChildren<ItemBuildingFinish>();
    auto* runner = GameManager::Instance->player.tryGet();
    ASSERT_TRUE(item && runner);
    EXPECT_LT(flatDistance(runner->object(), *gate), flatDistance(*home, *gate))
        << "the runner walked through the house";
    EXPECT_GT(flatDistance(runner->object(), *home), 0.7f) << "the runner stands inside the house";
    EXPECT_TRUE(item->CurrMoney() > 0 || item->LevelItemBuilding() > 0) << "nothing was paid into the house";
}

TEST(BuildingBoardLook, ShotsAsTheRunnerArrivesAndPays) {
    korvel::testing::pinMesa();
    korvel::testing::TempDir dir;
    korvel::testing::TestApp app;
    app.driver().until("m_TapToPlay");
    korvel::GameRes::SetLevel(korvel::Level_type::Normal, kBoardLevel);
    GameManager::Instance->Restart();
    bool seen = false;
    const auto shot = [&](const std::string& name) {
        const auto file = (dir / (name + ".png")).string();
        app.driver().shot(file);
        if (const char* keep = std::getenv("VELMORA_SHOTS_DIR"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    };
    Pilot pilot(app.driver(), true);
    pilot.every(1.0 / 60, [&](double) {
        if (seen) return;
        const auto names = app.driver().tappableNames();
        if (std::find(names.begin(), names.end(), "DoneClick") == names.end()) return;
        seen = true;
        expectNoHudUnderAControl();
        app.wait(0.6);
        shot("building-arrive");
        app.run("press 0.5 0.75\nmove 0.5 0.62\nwait 1.2\n");
        shot("building-paying");
        app.run("wait 1.5\n");
        shot("building-paid");
        expectStoppedByTheHouseAndPaying();
        app.run("release\n");
    });
    EXPECT_TRUE(pilot.play().won);
    EXPECT_TRUE(seen) << "the board never showed";
}

} // namespace
} // namespace velmora

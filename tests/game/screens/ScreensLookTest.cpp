// Screenshots of the screens over a small stretch of road, through the real app's offscreen renderer. Set
// VELMORA_SHOTS_DIR to keep them.
#include "content/run/RunObjects.h"
#include "content/screens/Flags.h"
#include "content/screens/GameScreens.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/screens/UIController.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/World.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/support/PinMesa.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace velmora {
namespace {

using namespace korvel;

// Builds a backdrop as one mesh with one material, the colours being set shape by shape, and then
// adds the sky, a light and a camera. The caller holds the BuildScope.
void road() {
    const MaterialPtr plain = Material::make("Plain");
    MeshBuilder world;
    world.colour(rgb(0x78C46A)).at({0, -3.4f, 60}).box({400, 0.2f, 400});
    // The slab is 1.2 high and centred at -0.6, so its top lies at height 0, where the figure
    // stands and the dashes lie.
    world.colour(rgb(0x596377)).at({0, -0.6f, 60}).roundedBox({6, 1.2f, 160}, 0.1f);
    world.colour(rgb(0xF4F1E6));
    // Thirty dashes, 4 apart, run from z = -10 to z = 106. Their undersides touch the road at 0
    // and their tops stand 0.02 above it, so they are not hidden in its surface.
    for (int i = 0; i < 30; ++i) world.at({0, 0.01f, -10 + i * 4.0f}).box({0.14f, 0.02f, 1.8f});
    const Color walls[] = {rgb(0xF6B26B), rgb(0x8FC1E8), rgb(0xF28C8C), rgb(0xB7A3E0)};
    for (int i = 0; i < 10; ++i)
        for (float side : {-1.0f, 1.0f}) {
            // Heights go 6, 9, 12 and start over. Placing the centre at height / 2 - 3.3 puts the
            // foot of every block at -3.3, the top of the ground, whatever its height.
            const float height = 6 + static_cast<float>(i % 3) * 3;
            // The blocks at positive x are one colour ahead, so two facing blocks never match: for
            // i = 3 the negative side takes colour 3 and the other side (3 + 1) % 4 = 0.
            world.colour(walls[(i + (side > 0 ? 1 : 0)) % 4])
                .at({side * 10, height / 2 - 3.3f, i * 9.0f})
                .roundedBox({4, height, 4}, 0.3f);
        }
    // Three shapes make up a standing figure at the origin, which the camera below looks past from
    // behind.
    world.colour(rgb(0x2E6FD8)).at({0, 0.45f, 0}).capsule(0.17f, 0.9f, 8);
    world.colour(rgb(0xFF8A2B)).at({0, 1.05f, 0}).roundedBox({0.5f, 0.55f, 0.3f}, 0.1f);
    world.colour(rgb(0xF2C39B)).at({0, 1.52f, 0}).sphere(0.2f, 10, 7);
    auto object = Object::create("Backdrop");
    object->add<MeshRenderer>(world.build(), plain);

    RenderSettings::setSky({rgb(0x4FA8F0), rgb(0xD6EEF8), rgb(0xB8D6E4)});
    auto sun = Object::create("Sun");
    sun->transform().setEulerAngles({45, 30, 0});
    sun->add<Light>().setColor(rgb(0xFFEBC8));
    auto eye = Object::create("Camera");
    eye->transform().setPosition({1.5f, 4.2f, -6.5f});
    eye->transform().lookAt({0, 1, 5});
    eye->add<Camera>();
}

// Ten entries in descending order, from 90,000 down to 90,000 - 63,000 = 27,000 money, so the win
// screen has a ranking to show without a server.
PlayerData sampleRanking() {
    const char* names[] = {"Mia", "Kenji", "Lukas", "Sofia", "Arjun", "Chloe", "Mateo", "Aylin", "Noah", "Zara"};
    const char* countries[] = {"jp", "de", "br", "in", "fr", "mx", "tr", "us", "gb", "kr"};
    PlayerData reply;
    for (int i = 0; i < 10; ++i)
        reply.data.push_back({fmt::format("id{}", i), names[i], countries[i], 90'000 - 7'000 * i, 60 - 3 * i, i + 1});
    return reply;
}

class ScreensLook : public ::testing::Test {
protected:
    korvel::testing::TestApp app;
    korvel::testing::TempDir dir;

    ScreensLook() { korvel::testing::pinMesa(); }

    /// The app runs to its game scene; a stretch of road goes behind the screens, as the levels are not here yet.
    void build() {
        // The screens have to be up before the backdrop is added, so the app first runs until
        // m_TapToPlay is there.
        app.run("until m_TapToPlay\n");
        World::BuildScope scope;
        road();
    }

    /// Takes a screenshot; false (and the test skips) when nothing can be drawn here.
    bool shot(const std::string& name) {
        const auto file = (dir / (name + ".png")).string();
        // Just the two errors that speak of a missing display or of nothing drawn mean that this
        // machine cannot render. Other errors are thrown on and fail the test, so a mistake in a
        // script is not taken for a reason to skip.
        try {
            app.run("shot " + file + "\n");
        } catch (const DriveError& error) {
            if (std::string(error.what()).find("display") != std::string::npos ||
                std::string(error.what()).find("drawn") != std::string::npos)
                return false;
            throw;
        }
        // The directory must exist already, since copy_file does not create it. Images of an
        // earlier run are replaced.
        if (const char* keep = std::getenv("VELMORA_SHOTS_DIR"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        // A nearly uniform picture compresses to very little, so the size tells an empty screen
        // from a drawn one. A small file fails the test but still returns true, because drawing as
        // such works.
        EXPECT_GT(std::filesystem::file_size(file), 10'000u) << name;
        return true;
    }
};

TEST_F(ScreensLook, MenuHudWinAndLose) {
    // Level, place and name are set ahead of build(), so the menu has them when it first appears.
    GameRes::SetLevel(Level_type::Normal, 11);
    PlayerPrefsUtil::PlayerTopGlobal = 2;
    PlayerPrefsUtil::PlayerName = "Robin";
    build();
    app.wait(1);
    // The first screenshot decides for the whole test; the results of the later ones are not
    // looked at.
    if (!shot("menu")) GTEST_SKIP() << "no offscreen drawing here";

    app.run("tap m_TapToPlay\nwait 0.5\n");
    shot("hud");
    UIController::Instance->ShowHoldToMoveUp();
    app.wait(0.2);
    shot("hud-hint");
    app.run("tap m_BtnHoldToMmoveUp\n");
    // Opens the panel directly, so the picture does not need the runner to die first.
    UIController::Instance->panelContinueDead->setActive(true);
    app.wait(0.4);
    shot("continue");
    app.wait(1);

    // This reference is used across the rounds below, so the GameManager has to stay the same
    // object when btnContinue starts the next one.
    auto& game = *GameManager::Instance;
    // Ranking, money and finish cube are put in place before WinGame, as the win screen is shown
    // from the state at that time.
    game.rankGlobal = sampleRanking();
    game.player->UpdateMoney(1700);
    LoadMap::Instance->idFinishCube = 4;
    // The wait of 4 s lets the win sequence play out before the picture is taken.
    game.WinGame(0.2f);
    app.wait(4);
    shot("win");

    app.run("tap btnGetIt\nwait 0.3\n");
    shot("win-continue");

    app.run("tap btnContinue\nwait 0.5\ntap m_TapToPlay\nwait 0.2\n");
    // The second win differs in the stored place, 57 instead of 2, and is kept under its own name.
    PlayerPrefsUtil::PlayerTopGlobal = 57;
    game.WinGame(0.2f);
    app.wait(4);
    shot("win-rank");

    // Leaves the win screen and starts another run, so GameOver comes during play.
    app.run("tap btnGetIt\nwait 0.3\ntap btnContinue\nwait 0.5\ntap m_TapToPlay\nwait 0.2\n");
    game.GameOver("Dead");
    app.wait(2.5);
    shot("lose");
}

} // namespace
} // namespace velmora

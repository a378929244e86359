// Each of the five surroundings worn by a level that the pilot plays: screenshots early, mid and late in the run and
// at its finish, and the triangles in the main camera's view along it, to look at and to weigh. Run when asked:
// VELMORA_SURROUNDINGS_SHOTS=DIR velmora-tests --gtest_filter='SurroundingsShots.*'; VELMORA_SURROUNDINGS_LEVELS=20,35
// plays those levels (20 alone by default).

#include "content/world/Environments.h"
#include "game/run/ChangeEnvoirments.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Registry.h"
#include "platform/scene/Object.h"
#include "sdk/core/GameRes.h"
#include "tests/support/TestApp.h"
#include "tools/drive/Pilot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace velmora {
namespace {

using namespace korvel;

/// The triangles that the main camera sends to be drawn: every enabled renderer whose bounds meet its view, with the
/// mesh it is drawn with at its distance.
std::size_t trianglesInView() {
    const Camera* camera = Camera::main();
    if (!camera) return 0;
    const glm::mat4 m = camera->projectionMatrix(540.0f / 960.0f) * camera->viewMatrix();
    const glm::vec3 eye = camera->transform().position();
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
        r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    const std::array<glm::vec4, 6> planes{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::size_t triangles = 0;
    for (const MeshRenderer* renderer : Registry<MeshRenderer>::all()) {
        if (!renderer->enabled() || !renderer->mesh() || !renderer->sharedMaterial() ||
            !(camera->cullingMask() & (1u << renderer->object().layer())))
            continue;
        const Bounds& box = renderer->worldBounds();
        const bool inside = std::all_of(planes.begin(), planes.end(), [&](const glm::vec4& plane) {
            const glm::vec3 n(plane);
            const glm::vec3 far(n.x >= 0 ? box.max.x : box.min.x, n.y >= 0 ? box.max.y : box.min.y,
                                n.z >= 0 ? box.max.z : box.min.z);
            return glm::dot(n, far) + plane.w >= 0;
        });
        if (inside) triangles += renderer->meshAt(glm::distance(box.center(), eye))->triangleCount();
    }
    return triangles;
}

std::vector<int> levelsAsked() {
    std::vector<int> levels;
    if (const char* list = std::getenv("VELMORA_SURROUNDINGS_LEVELS"))
        for (const char* at = list; *at;) {
            char* end = nullptr;
            levels.push_back(static_cast<int>(std::strtol(at, &end, 10)));
            at = *end ? end + 1 : end;
        }
    if (levels.empty()) levels.push_back(20);
    return levels;
}

TEST(SurroundingsShots, EachSurroundingsAlongALevelWhenAsked) {
    const char* dir = std::getenv("VELMORA_SURROUNDINGS_SHOTS");
    if (!dir) GTEST_SKIP() << "set VELMORA_SURROUNDINGS_SHOTS to a folder";
    for (const int level : levelsAsked())
        for (int id = 0; id < kEnvironmentCount; ++id) {
            korvel::testing::TestApp app;
            app.driver().until("m_TapToPlay");
            GameRes::SetLevel(Level_type::Normal, level);
            // The surroundings change on every second build: this one keeps the id it is given.
            ChangeEnvoirments& surroundings = *LoadMap::Instance->m_Bg;
            surroundings.IDBackGround = id;
            surroundings.countChange = 1;
            GameManager::Instance->Restart();
            const std::string name(environmentLooks()[static_cast<std::size_t>(id)].name);
            std::vector<std::size_t> counts;
            Pilot pilot(app.driver(), true);
            double wonAt = -1;
            int finishShots = 0;
            pilot.every(0.5, [&](double t) {
                counts.push_back(trianglesInView());
                const auto* runner = GameManager::Instance->player.tryGet();
                if (wonAt < 0 && runner && runner->m_IsWin) wonAt = t;
                // The finish as its camera shows it, a moment after the ramp and again later.
                if (wonAt >= 0 && finishShots < 2 && t >= wonAt + 1.0 + 2.0 * finishShots)
                    app.driver().shot(fmt::format("{}/level{:02}-{}-finish{}.png", dir, level, name, ++finishShots));
                for (const auto& [at, moment] : {std::pair{4.0, "early"}, {10.5, "mid"}, {16.0, "late"}})
                    if (t >= at && t < at + 0.5)
                        app.driver().shot(fmt::format("{}/level{:02}-{}-{}.png", dir, level, name, moment));
            });
            const Pilot::Outcome outcome = pilot.play();
            // From two seconds in to the ramp, as the frame benchmark measures mid-run.
            const auto from = std::min<std::size_t>(4, counts.size());
            const auto to =
                std::clamp<std::size_t>(static_cast<std::size_t>(outcome.rampSeconds * 2), from, counts.size());
            double sum = 0;
            std::size_t most = 0;
            for (std::size_t i = from; i < to; ++i) {
                sum += static_cast<double>(counts[i]);
                most = std::max(most, counts[i]);
            }
            const double mean = to > from ? sum / static_cast<double>(to - from) : 0;
            fmt::print("level {} {}: {} mid-run, triangles in view mean {:.0f} most {}\n", level, name,
                       outcome.won ? "won" : "lost", mean, most);
        }
}

} // namespace
} // namespace velmora

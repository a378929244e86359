// The runner's stack of notes through the real app: however tall it grows, no note lies over the status above the
// runner, as the follow camera sees them. Set VELMORA_SHOTS_DIR to keep the screenshots.
#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "tests/support/PinMesa.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace velmora {
namespace {

constexpr glm::vec2 kScreen{540, 960};
/// Half the status text's box, in its canvas's units.
constexpr glm::vec2 kHalfLabel{80, 18};

void keepShot(korvel::testing::TestApp& app, const korvel::testing::TempDir& dir, const std::string& name) {
    const auto file = (dir / (name + ".png")).string();
    try {
        app.run("shot " + file + "\n");
    } catch (const DriveError&) {
        return; // nothing can be drawn here
    }
    if (const char* keep = std::getenv("VELMORA_SHOTS_DIR"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
}

TEST(NoteStackLook, NoNoteLiesOverTheStatusHoweverTallTheStack) {
    korvel::testing::pinMesa();
    korvel::testing::TempDir dir;
    korvel::testing::TestApp app;
    app.run("until m_TapToPlay\ntap m_TapToPlay\nwait 0.5\n");
    PlayerController& runner = *GameManager::Instance->player;
    int notes = 0;
    for (const int count : {20, 40, 80, 150, 300, 600}) {
        while (notes < count) {
            runner.addNote();
            ++notes;
        }
        app.wait(0.2);
        const korvel::Camera& camera = *runner.m_CamMain;
        const korvel::Transform& label = runner.m_TextStatus->object().transform();
        glm::vec2 low{1e9f}, high{-1e9f};
        for (const glm::vec2 corner :
             {kHalfLabel, -kHalfLabel, {kHalfLabel.x, -kHalfLabel.y}, {-kHalfLabel.x, kHalfLabel.y}}) {
            const glm::vec3 at = camera.worldToScreenPoint(label.transformPoint({corner, 0}), kScreen);
            low = glm::min(low, glm::vec2(at));
            high = glm::max(high, glm::vec2(at));
        }
        const float labelDistance = camera.worldToScreenPoint(label.position(), kScreen).z;
        int over = 0;
        for (const auto& note : runner.m_ListMoney) {
            const glm::vec3 at = camera.worldToScreenPoint(note->transform().position(), kScreen);
            over += at.z < labelDistance && at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y;
        }
        EXPECT_EQ(over, 0) << count << " notes";
        keepShot(app, dir, fmt::format("notes-{}", count));
    }
}

} // namespace
} // namespace velmora

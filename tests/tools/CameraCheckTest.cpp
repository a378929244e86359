// The camera check on the game's first level as autoplay plays it: it names the ending, and a wall kept in front of
// the camera through the ending is listed as hiding the subjects, as one run of frames. A block kept between the camera
// and the runner hides it, unless the runner carries it: what hangs under the subject is the subject.

#include "tools/drive/CameraCheck.h"
#include "tools/drive/EndingSubjects.h"

#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

using namespace korvel;

TEST(CameraCheck, NamesTheEndingAndListsWhatHidesItsSubjects) {
    korvel::testing::TestApp app;
    CameraWatch watch;
    long frame = 0;
    Handle<Object> wall;
    app.driver().setAfterFrame([&] {
        const Camera* camera = Camera::main();
        if (endingNow() && camera) {
            // Not on the camera: the rig's own parts are never in the way.
            if (!wall) {
                wall = Object::create("Wall");
                wall->add<MeshRenderer>(MeshBuilder().box({20, 20, 0.2f}).build(), Material::make("Wall"));
            }
            const Transform& eye = camera->object().transform();
            wall->transform().setPosition(eye.position() + eye.forward());
            wall->transform().setRotation(eye.rotation());
        }
        watch.look(frame++);
    });
    app.run("autoplay\n");
    app.driver().setAfterFrame({});
    ASSERT_FALSE(watch.endings().empty());
    EXPECT_EQ(watch.endings().front(), "proposal");
    const auto findings = watch.findings();
    const auto hidden = std::count_if(findings.begin(), findings.end(), [](const std::string& line) {
        return line.starts_with("frames ") && line.ends_with(", proposal: Wall hides the runner");
    });
    EXPECT_EQ(hidden, 1) << (findings.empty() ? "" : findings.front());
}

TEST(CameraCheck, ListsABlockInFrontOfTheRunnerOnlyWhenTheRunnerDoesNotCarryIt) {
    for (const bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "carried" : "loose");
        korvel::testing::TestApp app;
        CameraWatch watch;
        long frame = 0;
        Handle<Object> block;
        app.driver().setAfterFrame([&] {
            const Camera* camera = Camera::main();
            auto* game = GameManager::Instance.tryGet();
            auto* runner = game ? game->player.tryGet() : nullptr;
            if (endingNow() && camera && runner) {
                if (!block) {
                    block = carried ? Object::create("Block", runner->object()) : Object::create("Block");
                    block->add<MeshRenderer>(MeshBuilder().box({0.6f, 0.6f, 0.6f}).build(), Material::make("Block"));
                }
                // On the line from the runner's middle to the camera, a little way out from the runner.
                const glm::vec3 middle = runner->transform().position() + glm::vec3(0, 1, 0);
                const glm::vec3 eye = camera->object().transform().position();
                block->transform().setPosition(middle + glm::normalize(eye - middle) * 0.8f);
            }
            watch.look(frame++);
        });
        app.run("autoplay\n");
        app.driver().setAfterFrame({});
        ASSERT_TRUE(block);
        const auto findings = watch.findings();
        const bool listed = std::any_of(findings.begin(), findings.end(), [](const std::string& line) {
            return line.ends_with("Block hides the runner");
        });
        EXPECT_EQ(listed, !carried) << (findings.empty() ? "nothing listed" : findings.front());
    }
}

} // namespace
} // namespace velmora

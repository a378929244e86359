// The camera check on the game's first level as autoplay plays it: it names the ending, and a wall kept in front of
// the camera through the ending is listed as hiding the subjects, as one run of frames.

#include "tools/drive/CameraCheck.h"
#include "tools/drive/EndingSubjects.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace
} // namespace velmora

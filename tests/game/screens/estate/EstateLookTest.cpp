// Screenshots of the estate's camera views and of every decoration at every level. Set VELMORA_SHOTS_DIR to keep
// them.
#include "platform/render/Camera.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/screens/estate/EstateFixture.h"

#include <fmt/core.h>

namespace velmora::testing {
namespace {

using namespace korvel;
using SlowEstateLook = EstateFixture;

TEST_F(SlowEstateLook, CameraViews) {
    // A first visit with 500 gold is topped up to 1238, which covers item 1's price of 618 when
    // the tutorial pays below.
    GameRes::AddRes(RES_type::GOLD, 500, "", false, 0, nullptr);
    openEstate();
    // Only the first shot decides whether to skip; the results of later ones are ignored.
    if (!shot("estate-start")) GTEST_SKIP() << "no offscreen drawing here";
    app().wait(2.5);
    shot("estate-tutorial");
    tapItem(1);
    app().wait(0.5);
    shot("estate-tutorial-pay");
    tap("buttonUpgrade_1");
    app().wait(1.6);
    shot("estate-upgrading");
    app().wait(4);
    shot("estate-after-tutorial");
    tapItem(5);
    app().wait(1.5);
    shot("estate-item-zoom");
}

TEST_F(SlowEstateLook, EveryDecorationAtEveryLevel) {
    PlayerPrefsUtil::FirstBuilding = 1;
    GameRes::AddRes(RES_type::GOLD, 100000, "", false, 0, nullptr);
    for (int level = 0; level < 3; ++level) {
        // The levels are stored before the restart, so the new app opens the estate with them
        // already in place.
        for (int id = 1; id <= 10; ++id) PlayerPrefsBase::Instance().setInt(fmt::format("levelItem{}", id), level);
        startApp();
        openEstate();
        if (!shot(fmt::format("estate-all-{}", level))) GTEST_SKIP() << "no offscreen drawing here";
        auto& view = camera().cam->object();
        for (int id = 1; id <= 10; ++id) {
            const glm::vec3 at = item(id).object().findChild("Hit")->transform().position();
            // The scaled offset is (-2, 246, -425.2) from the item's Hit point, the same for each
            // item, so the pictures are framed alike.
            view.transform().setPosition(at + glm::vec3(-5, 615, -1063) * 0.4f);
            camera().cam->setFieldOfView(9);
            // The zoom target has to match the field of view just set, or the handler could ease
            // the view back towards its old target during the wait.
            camera().willZoom = 9;
            app().wait(0.1);
            shot(fmt::format("estate-item{}-{}", id, level));
        }
    }
}

} // namespace
} // namespace velmora::testing

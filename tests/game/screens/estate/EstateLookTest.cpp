// Screenshots of the estate's camera views and of every decoration at every level. Set VELMORA_SHOTS_DIR to keep
// them.
#include "game/screens/estate/BuildingController.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/screens/estate/EstateFixture.h"

#include <fmt/core.h>

namespace velmora::testing {
namespace {

using EstateLook = EstateFixture;

TEST_F(EstateLook, CameraViews) {
    openEstate();
    shot("estate-start");
    app().wait(2.5);
    shot("estate-tutorial");
}

} // namespace
} // namespace velmora::testing

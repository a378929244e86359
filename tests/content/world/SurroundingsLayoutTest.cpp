#include "content/world/Environments.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "tests/support/EngineFixture.h"

namespace velmora {
namespace {

using namespace korvel;

class SurroundingsLayout : public korvel::testing::EngineFixture {};

TEST_F(SurroundingsLayout, OneShownAtTheBuildIsLaidOutOnlyWhenTheFirstStartsLeaveItShown) {
    Object* kept = nullptr;
    Object* hidden = nullptr;
    {
        World::BuildScope build;
        kept = &addEnvironmentShownOnly(*Object::create("Kept"), 0, true);
        hidden = &addEnvironmentShownOnly(*Object::create("Hidden"), 0, true);
    }
    EXPECT_FALSE(kept->findChild("Scenery")) << "nothing laid out as the scene wakes";
    hidden->setActive(false); // as the run's pick of its surroundings does, before the first starts
    frame();
    EXPECT_TRUE(kept->findChild("Scenery"));
    EXPECT_FALSE(hidden->findChild("Scenery"));

    hidden->setActive(true);
    EXPECT_TRUE(hidden->findChild("Scenery")) << "shown later, it lays out at once";
}

} // namespace
} // namespace velmora

/*
 * Compares environments laid out in stages with the same ones laid at once, square by square and
 * by mesh pointer. One path shows an environment after the first starts, where near meshes come at
 * once and far meshes over later frames; the other shows it from the build on, where squares
 * arrive in slices. The exact number of frames between checks is part of what is tested.
 */
#include "content/world/Environments.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "tests/support/EngineFixture.h"

#include <map>
#include <string>

namespace velmora {
namespace {

using namespace korvel;

constexpr float kBeyondEverything = 1e6f;

/// Each square of a laid-out environment by name: the mesh it shows near, and the one it shows from beyond the fog.
std::map<std::string, std::pair<const Mesh*, const Mesh*>> squares(const Object& scenery) {
    // A square without a far mesh gives the same pointer twice, which the tests read as "none
    // yet". Squares are keyed by object name, so two with one name would count as one.
    std::map<std::string, std::pair<const Mesh*, const Mesh*>> found;
    for (auto* renderer : scenery.getAllInChildren<MeshRenderer>(true))
        found[renderer->object().name()] = {renderer->mesh().get(), renderer->meshAt(kBeyondEverything).get()};
    return found;
}

class SurroundingsLayout : public korvel::testing::EngineFixture {};

TEST_F(SurroundingsLayout, FarMeshesFollowOverTheNextFramesAndMatchTheOnesLaidAtOnce) {
    for (int id = 0; id < kEnvironmentCount; ++id) {
        const char* name = environmentLooks()[static_cast<std::size_t>(id)].name.data();
        // Laid at once and kept alive, so the look-alike meshes laid later are the very same meshes.
        const auto atOnce = squares(buildEnvironment(*Object::create("AtOnce"), id));
        Object& shown = addEnvironmentShownOnly(*Object::create("Shown"), id, false);
        frames(2); // shown between levels, not by the first starts
        shown.setActive(true);

        // No frame runs between the activation and this reading, so the near meshes must be laid
        // within setActive itself.
        auto laid = squares(shown);
        ASSERT_EQ(laid.size(), atOnce.size()) << name;
        int keptWhole = 0;
        for (const auto& [square, meshes] : laid) {
            EXPECT_EQ(meshes.first, atOnce.at(square).first) << name << " " << square;
            EXPECT_EQ(meshes.second, meshes.first) << name << " " << square << ": no far mesh before the next frame";
            // Counts squares whose far mesh is the near one even when finished. Were that all of
            // them, the check above could not tell a pending far mesh from a final one.
            keptWhole += atOnce.at(square).second == atOnce.at(square).first;
        }
        EXPECT_LT(keptWhole, static_cast<int>(atOnce.size())) << name << ": some squares have far meshes";

        frames(8);
        // Compares the names and both meshes of every square in one go.
        EXPECT_EQ(squares(shown), atOnce) << name;
    }
}

TEST_F(SurroundingsLayout, OneShownAtTheBuildIsLaidOutOnlyWhenTheFirstStartsLeaveItShown) {
    Object* kept = nullptr;
    Object* hidden = nullptr;
    {
        // Both are added while the scope is open, and it closes before any frame runs, so the
        // checks below see the state between the build and the first starts.
        World::BuildScope build;
        kept = &addEnvironmentShownOnly(*Object::create("Kept"), 0, true);
        hidden = &addEnvironmentShownOnly(*Object::create("Hidden"), 0, true);
    }
    EXPECT_FALSE(kept->findChild("Scenery")) << "nothing laid out as the scene wakes";
    hidden->setActive(false); // as the run's pick of its surroundings does, before the first starts
    frame();
    EXPECT_TRUE(kept->findChild("Scenery"));
    EXPECT_FALSE(hidden->findChild("Scenery"));

    frames(2);
    // No frame follows before the check, so the layout must happen inside this call, not in
    // slices.
    hidden->setActive(true);
    EXPECT_TRUE(hidden->findChild("Scenery")) << "shown later, it lays out at once";
}

TEST_F(SurroundingsLayout, OneShownByTheFirstStartsComesASliceAFrameFromTheFrameAfterNextAndEndsAsOneLaidAtOnce) {
    for (int id = 0; id < kEnvironmentCount; ++id) {
        const char* name = environmentLooks()[static_cast<std::size_t>(id)].name.data();
        const auto atOnce = squares(buildEnvironment(*Object::create("AtOnce"), id));
        Object* kept = nullptr;
        {
            World::BuildScope build;
            kept = &addEnvironmentShownOnly(*Object::create("Kept"), id, true);
        }
        // Three single frames are told apart: the first and second lay nothing, the third brings
        // the first slice. One more or one fewer here would check the wrong frame.
        frame();
        EXPECT_TRUE(squares(*kept).empty()) << name << ": the first starts' frame lays none";
        frame();
        EXPECT_TRUE(squares(*kept).empty()) << name << ": nor the next";
        frame();
        const std::size_t first = squares(*kept).size();
        EXPECT_GT(first, 0u) << name;
        EXPECT_LT(first, atOnce.size()) << name << ": a slice";
        // Enough frames for the remaining slices and for the far meshes, since the comparison
        // covers both.
        frames(12);
        EXPECT_EQ(squares(*kept), atOnce) << name;
    }
}

} // namespace
} // namespace velmora

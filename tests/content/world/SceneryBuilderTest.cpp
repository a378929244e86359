/*
 * Builds a table of shapes near and far and compares triangle counts, to pin down which shapes the
 * far copy drops, simplifies or keeps whole. Each case gets a fresh builder, so no count includes
 * another shape.
 */
#include "content/world/SceneryBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

TEST(SceneryBuilder, TheFarCopyLeavesOutWhatIsTooThinAndKeepsTheLargeOutlinesWhole) {
    const struct {
        const char* shape;
        std::function<void(SceneryBuilder&)> add;
        bool far;        // shows in the far copy at all
        bool sameFacets; // with as many triangles as near
    } cases[] = {
        {"a window's post",
         [](SceneryBuilder& b) {
             b.box({0.25f, 0.82f, 7});
         },
         false, false},
        {"a road marking, thin but wide",
         [](SceneryBuilder& b) {
             // One thin side is not enough to drop a box: this one is 0.04 high but 6 by 50
             // across, while the post above goes because two of its sides are under 1.
             b.box({6, 0.04f, 50});
         },
         true, true},
        {"a pine's cone", [](SceneryBuilder& b) { b.cone(2, 0, 3, 7); }, true, false},
        {"a pine's trunk", [](SceneryBuilder& b) { b.cylinder(0.3f, 1.5f, 5); }, false, false},
        {"a mountain", [](SceneryBuilder& b) { b.cone(60, 0, 80, 9); }, true, true},
        {"a crown, scaled up", [](SceneryBuilder& b) { b.at({}, {}, glm::vec3(10)).sphere(1, 6, 4); }, true, true},
        {"a mushroom's dot", [](SceneryBuilder& b) { b.sphere(0.1f, 4, 3); }, false, false},
    };
    for (const auto& c : cases) {
        SceneryBuilder b;
        c.add(b);
        const std::size_t near = b.near().build()->triangleCount(), far = b.far().build()->triangleCount();
        EXPECT_GT(near, 0u) << c.shape;
        EXPECT_EQ(far > 0, c.far) << c.shape;
        // A dropped shape has 0 far triangles, so its facets are compared only if it stays.
        if (c.far) {
            EXPECT_EQ(far == near, c.sameFacets) << c.shape;
        }
    }
}

} // namespace
} // namespace velmora

/*
 * Checks how StillCasters divides shadow casters between a held map, which is drawn again only on
 * refill, and a list of moving ones. Each test feeds sort() the light and the casters frame by
 * frame, then reads moving() and refill() for that frame. Poses have to repeat over many frames
 * before a caster counts as still, so the tests run kSettleFrames frames before they judge the
 * result.
 */
#include "platform/desktop/StillCasters.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <vector>

namespace korvel::gl {
namespace {

/// Longer than any caster needs to count as still.
constexpr int kSettleFrames = 60;

// The address of caster is its identity and its value is not used, so the caller must pass a
// variable that outlives the entry and not a temporary.
StillCasters::Entry at(const int& caster, glm::vec3 position, std::uint64_t mesh = 1) {
    return {&caster, {mesh, glm::translate(glm::mat4(1), position)}};
}

bool contains(const std::vector<std::size_t>& list, std::size_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

TEST(StillCasters, WhatKeepsItsPoseIsHeldAndWhatMovesIsDrawnEachFrame) {
    // Both are 0 but remain two objects with two addresses, which is what tells the casters apart.
    const int road = 0, runner = 0;
    const glm::mat4 light(1);
    StillCasters sorter;
    int refills = 0;
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        const std::vector<StillCasters::Entry> casters{at(road, {0, 0, 0}),
                                                       at(runner, {0, 0, static_cast<float>(frame)})};
        sorter.sort(light, casters);
        refills += sorter.refill() ? 1 : 0;
        // moving() holds indices into the casters passed to sort(): 0 is the road, 1 the runner.
        EXPECT_TRUE(contains(sorter.moving(), 1)) << frame;
        if (frame == kSettleFrames - 1) {
            EXPECT_FALSE(contains(sorter.moving(), 0));
        }
    }
    // Once at the start and once when the road has settled, not again while only the runner moves.
    EXPECT_EQ(refills, 2);
}

TEST(StillCasters, TheHeldMapIsDrawnAgainWhenWhatItHoldsNoLongerStandsThere) {
    const int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    const glm::mat4 light(1), stepped = glm::translate(glm::mat4(1), {0.5f, 0, 0});
    const std::vector<StillCasters::Entry> held{at(a, {0, 0, 0}), at(b, {1, 0, 0}), at(c, {2, 0, 0}), at(d, {3, 0, 0})};
    const struct {
        const char* change;
        glm::mat4 light;
        std::vector<StillCasters::Entry> casters;
        bool refill;
    } cases[] = {
        {"nothing", light, held, false},
        {"the sun's view stepped on", stepped, held, true},
        {"one moved", light, {held[0], held[1], held[2], at(d, {3, 1, 0})}, true},
        {"one gone", light, {held[0], held[1], held[2]}, true},
        {"another mesh in its place", light, {held[0], held[1], held[2], at(d, {3, 0, 0}, 2)}, true},
        {"one newcomer among four held", light, {held[0], held[1], held[2], held[3], at(e, {4, 0, 0})}, false},
        {"two newcomers among four held",
         light,
         {held[0], held[1], held[2], held[3], at(e, {4, 0, 0}), at(f, {5, 0, 0})},
         true},
    };
    for (const auto& [change, after, casters, refill] : cases) {
        // A new sorter for each case, settled on the four held casters, so a refill seen later can
        // come only from the change.
        StillCasters sorter;
        for (int frame = 0; frame < kSettleFrames; ++frame) sorter.sort(light, held);
        ASSERT_TRUE(sorter.moving().empty()) << change;
        // Newcomers come after the map was drawn, and stand still from then on.
        bool refilled = false;
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            sorter.sort(after, casters);
            // The refill may fall on any frame, for instance once newcomers have settled, so it is
            // collected over the whole run.
            refilled = refilled || sorter.refill();
        }
        EXPECT_EQ(refilled, refill) << change;
        if (!refill) {
            // Without a refill a newcomer is not in the held map and must stay in the moving list,
            // however long it stands still: 5 casters less 4 held leaves 1.
            EXPECT_EQ(sorter.moving().size(), casters.size() - held.size()) << change;
        }
    }
}

} // namespace
} // namespace korvel::gl

/*
 * Grows a runner's note stack from low to high to a tower and then empties it, reading back two
 * labels' local positions at each stage. The stages depend on each other, since every note stays
 * carried until the end, and each check follows a frame so that the component has run.
 */
#include "content/scene/LabelsOverNotes.h"
#include "game/run/PlayerController.h"
#include "tests/support/EngineFixture.h"

namespace velmora {
namespace {

using namespace korvel;

class LabelsOverNotesTest : public korvel::testing::EngineFixture {};

TEST_F(LabelsOverNotesTest, LabelsRiseOverATallStackOrStepAsideAndComeBackWhenItIsGone) {
    auto runner = Object::create("Runner");
    auto& player = runner->add<PlayerController>();
    auto status = Object::create("StatusCanvas", runner);
    auto money = Object::create("MoneyCanvas", runner);
    auto& lifter = runner->add<LabelsOverNotes>();
    lifter.runner = player;
    lifter.labels = {{status, 2.3f}, {money, 2.9f}};
    // Reads the transforms afresh at each call, so one lambda serves all stages.
    const auto heights = [&] {
        return std::pair(status->transform().localPosition().y, money->transform().localPosition().y);
    };

    auto low = Object::create("Note", runner);
    low->transform().setLocalPosition({0, 1.2f, -0.3f});
    player.carryNote(low);
    frame();
    EXPECT_EQ(heights(), std::pair(2.3f, 2.9f)) << "a short stack leaves them where they are";

    auto high = Object::create("Note", runner);
    high->transform().setLocalPosition({0, 2.8f, -0.3f});
    player.carryNote(high);
    frame();
    const auto [statusY, moneyY] = heights();
    EXPECT_GT(statusY, 2.8f) << "the lowest label clears the top note";
    EXPECT_NEAR(moneyY - statusY, 0.6f, 1e-4f) << "and the others keep their spacing";

    // The same note goes higher. Both labels now rise by exactly 1.0, 2.3 to 3.3 and 2.9 to 3.9,
    // which is below the note at 5.0, so only a sideways shift can clear it.
    high->transform().setLocalPosition({0, 5.0f, -0.3f});
    frame();
    EXPECT_EQ(heights(), std::pair(3.3f, 3.9f)) << "over a tower they stop below the counters at the top";
    EXPECT_GT(status->transform().localPosition().x, 0.5f) << "and step aside from it, to the runner's right";

    player.removeTopNotes(2);
    frame();
    EXPECT_EQ(heights(), std::pair(2.3f, 2.9f));
    EXPECT_EQ(status->transform().localPosition().x, 0);
}

} // namespace
} // namespace velmora

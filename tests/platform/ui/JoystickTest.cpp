/*
 * Pushes an on-screen joystick with a simulated finger and checks its axes and its knob. The base
 * is 200 wide around the centre at 200, 200, so a push of 100 is full deflection, and anything
 * further is held at the rim.
 */
#include "platform/ui/Joystick.h"
#include "tests/platform/ui/UiFixture.h"

namespace korvel::testing {
namespace {

class Stick : public UiFixture {
protected:
    Joystick* stick = nullptr;
    RectTransform* knob = nullptr;
    const glm::vec2 centre{200, 200};

    void SetUp() override {
        RectTransform& base = box("joystick", canvas, {100, 100}, {200, 200});
        base.object().add<Image>();
        stick = &base.object().add<Joystick>();
        knob = &makeUiObject("knob", base.object(), {60, 60});
        stick->setHandle(knob);
    }
};

TEST_F(Stick, EachAxisSnapsOnItsOwn) {
    const struct {
        bool snapX, snapY;
        glm::vec2 push; // from the centre, in canvas units (the range is 100)
        glm::vec2 expected;
    } cases[] = {
        {false, false, {50, 10}, {0.5f, 0.1f}}, {true, false, {50, 10}, {1, 0.1f}},
        {false, true, {50, 10}, {0.5f, 0}},     {true, true, {-50, 30}, {-1, 1}},
        {true, true, {10, -15}, {0, 0}},        {false, false, {300, 0}, {1, 0}}, // held at the rim
    };
    for (const auto& c : cases) {
        // A push of 50, 10 reads 0.5 and 0.1 unsnapped; snapping turns the first into 1 or the
        // second into 0 without touching the other axis.
        stick->setSnapX(c.snapX);
        stick->setSnapY(c.snapY);
        press(centre);
        move(centre + c.push);
        EXPECT_TRUE(stick->isHeld());
        EXPECT_NEAR(stick->horizontal(), c.expected.x, 1e-4) << c.push.x << "," << c.push.y;
        EXPECT_NEAR(stick->vertical(), c.expected.y, 1e-4) << c.push.x << "," << c.push.y;
        release(centre + c.push);
        // Letting go zeroes the stick, so the next case starts from rest.
        EXPECT_EQ(stick->direction(), glm::vec2(0));
    }
}

TEST_F(Stick, TheKnobFollowsAndReturns) {
    press(centre);
    move(centre + glm::vec2(0, 250));
    // The push of 250 is shortened to the range of 100 in the same direction.
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0, 100));
    move(centre + glm::vec2(-500, 0)); // the finger may leave the stick and keep steering
    EXPECT_NEAR(stick->horizontal(), -1, 1e-4);
    release(centre);
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0));
    EXPECT_FALSE(stick->isHeld());
}

} // namespace
} // namespace korvel::testing

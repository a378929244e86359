/*
 * Feeds raw mouse, touch, wheel, text and key events to Input and reads back what a frame would
 * see. Each beginFrame drops what lasts a single frame, such as presses, typed text and finished
 * touches, so the events of a frame must come after it. The state is static and shared, which is
 * why the fixture resets it on both sides of a test.
 */
#include "platform/ui/Input.h"
#include "platform/core/Handle.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
};

TEST_F(InputTest, TheMouseIsThePointerAndTouchZero) {
    Input::beginFrame();
    Input::mouseButton(0, true, {10, 20});
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, Input::kMouseFinger);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    Input::beginFrame();
    Input::mouseMove({15, 20});
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, glm::vec2(5, 0));
    Input::beginFrame();
    Input::mouseButton(0, false, {15, 20});
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    // A finished touch can still be read in the frame it ends. After the next beginFrame it is
    // gone, and asking for index 0 throws.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::getTouch(0), BadHandle);
}

TEST_F(InputTest, TouchesDriveTheMouseUnlessSwitchedOffWhichLeavesTheRealMouse) {
    Input::beginFrame();
    Input::touch(1, TouchPhase::Began, {100, 200});
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));
    // Finger 1 lifts before the switch goes off, so it cannot be what holds the button in the
    // checks below.
    Input::touch(1, TouchPhase::Ended, {100, 200});
    EXPECT_TRUE(Input::getMouseButtonUp(0));

    Input::setSimulateMouseWithTouches(false);
    Input::beginFrame();
    Input::touch(2, TouchPhase::Began, {300, 400});
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);
    Input::mouseButton(0, true, {5, 6}); // the real mouse still works
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(5, 6));
}

TEST_F(InputTest, TheMultiTouchSwitchReportsOnlyTheFirstTouch) {
    Input::beginFrame();
    Input::touch(1, TouchPhase::Began, {1, 1});
    Input::touch(2, TouchPhase::Began, {2, 2});
    EXPECT_EQ(Input::touchCount(), 2);
    Input::setMultiTouchEnabled(false);
    // Both fingers are still down and no new frame has begun: the switch takes effect at once and
    // keeps the finger that came first.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
}

TEST_F(InputTest, WheelTextAndKeysLastOneFrame) {
    Input::beginFrame();
    Input::wheel({0, 2});
    Input::text("ệ");
    Input::text("Ж");
    Input::key(Key::Escape, true);
    // Each unit of wheel zooms by 1.1, so two give 1.21 and a delta of 0.21.
    EXPECT_NEAR(Input::pinchDelta(), 1.1f * 1.1f - 1, 1e-5f);
    EXPECT_EQ(Input::inputString(), "ệЖ");
    EXPECT_TRUE(Input::getKeyDown(Key::Escape));
    Input::beginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::getKeyDown(Key::Escape));
    // Only the press lasts one frame; no release was sent, so the key is still held.
    EXPECT_TRUE(Input::getKey(Key::Escape));
}

} // namespace
} // namespace korvel

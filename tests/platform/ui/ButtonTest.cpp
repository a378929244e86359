/*
 * Drives a button, and a press area, with simulated pointer input and checks when they react. The
 * fixture lays the button over x 100 to 300 and y 100 to 200 and counts its clicks. A click needs
 * a press and a release that both land on the button, while a press area reports the two
 * separately.
 */
#include "platform/ui/Button.h"
#include "tests/platform/ui/UiFixture.h"

namespace korvel::testing {
namespace {

class ButtonPress : public UiFixture {
protected:
    Button* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        RectTransform& rect = box("button", canvas, {100, 100}, {200, 100});
        rect.object().add<Image>();
        button = &rect.object().add<Button>();
        button->onClick.subscribe(canvas.get(), [this] { ++clicks; });
    }
};

TEST_F(ButtonPress, ClicksOnlyWhenPressedAndReleasedOverIt) {
    const glm::vec2 inside{200, 150};
    const glm::vec2 outside{500, 500};
    const struct {
        const char* what;
        std::vector<std::pair<char, glm::vec2>> steps; // d(own), m(ove), u(p)
        int clicks;
    } cases[] = {
        {"tap", {{'d', inside}, {'u', inside}}, 1},
        {"released outside", {{'d', inside}, {'u', outside}}, 0},
        {"pressed outside", {{'d', outside}, {'u', inside}}, 0},
        {"slid off and back", {{'d', inside}, {'m', outside}, {'m', inside}, {'u', inside}}, 1},
        {"slid within", {{'d', inside}, {'m', inside + glm::vec2(60, 0)}, {'u', inside + glm::vec2(60, 0)}}, 1},
    };
    // Sliding within moves 60 to x 260, still short of the right edge at 300.
    for (const auto& c : cases) {
        // The cases share one button and one count, so the count starts over here, and each case
        // must end with a release for the check on isPressed to hold.
        clicks = 0;
        for (const auto& [kind, at] : c.steps) {
            if (kind == 'd') press(at);
            if (kind == 'm') move(at);
            if (kind == 'u') release(at);
        }
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_FALSE(button->isPressed()) << c.what;
    }
}

TEST_F(ButtonPress, ATapWithinOneFrameStillClicks) {
    Input::mouseButton(0, true, {200, 150});
    Input::mouseButton(0, false, {200, 150});
    // Press and release both arrive before this one step, so the button is already up when the UI
    // looks; the click has to come from the events, not from the held state.
    step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPress, DisabledButtonsAndGroupsDoNotClick) {
    button->setInteractable(false);
    tap({200, 150});
    EXPECT_EQ(clicks, 0);
    // Switched back on first, so that only the group can be what stops the next tap.
    button->setInteractable(true);
    canvas->add<CanvasGroup>().setInteractable(false);
    tap({200, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.canTap(button->object()));
    canvas->get<CanvasGroup>()->setInteractable(true);
    EXPECT_TRUE(ui.canTap(button->object()));
    tap({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPress, SinksIntoItsLipWhileHeld) {
    button->setLipHeight(10);
    frame();
    // The lip is drawn first, below the face.
    ASSERT_EQ(ui.drawList().quads.size(), 2u);
    // Corner 0 is at the bottom and y grows upwards: the face starts at 100 and the lip of 10
    // reaches down to 90.
    const float lipBottom = ui.drawList().quads[0].corners[0].y;
    const float faceBottom = ui.drawList().quads[1].corners[0].y;
    EXPECT_FLOAT_EQ(lipBottom, 90);
    EXPECT_FLOAT_EQ(faceBottom, 100);
    EXPECT_LT(ui.drawList().quads[0].tint.r, 1);

    press({200, 150});
    EXPECT_TRUE(button->isPressed());
    EXPECT_LT(ui.drawList().quads[1].corners[0].y, faceBottom);
    EXPECT_FLOAT_EQ(ui.drawList().quads[0].corners[0].y, lipBottom) << "the lip stays put";
    release({200, 150});
    EXPECT_FLOAT_EQ(ui.drawList().quads[1].corners[0].y, faceBottom);
}

TEST_F(ButtonPress, AHandlerThatDestroysTheButtonIsSafe) {
    // Runs beside the counter from SetUp, so the first tap still counts one. The button pointer
    // must not be used after that tap, which is why the rest looks only at clicks.
    button->onClick.subscribe(canvas.get(), [this] { Object::destroy(&button->object()); });
    tap({200, 150});
    EXPECT_EQ(clicks, 1);
    tap({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPress, PressAreaReportsDownAndUpAndKeepsASlidingFinger) {
    auto& area = box("hold", canvas, {400, 400}, {200, 200}).object().add<PressArea>();
    area.object().add<Image>();
    std::vector<std::string> heard;
    area.onDown.subscribe(canvas.get(), [&](const PointerEvent&) { heard.push_back("down"); });
    area.onUp.subscribe(canvas.get(),
                        [&](const PointerEvent& event) { heard.push_back(event.over ? "up" : "up away"); });
    press({500, 500});
    EXPECT_TRUE(area.isHeld());
    // The area ends at 600, so the finger leaves it. The release is still reported, with over
    // false.
    move({700, 700});
    release({700, 700});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up away"}));
    EXPECT_FALSE(area.isHeld());
}

} // namespace
} // namespace korvel::testing

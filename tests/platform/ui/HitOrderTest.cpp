/*
 * Checks which object a point hits when several overlap. Canvas order decides first, then the
 * order in which canvases were shown, and within a canvas the later sibling wins. Switched-off
 * targets, see-through groups, hidden objects, labels and parts clipped by a scroll view are
 * passed over. Panels are sized and placed so that each probed point singles out the ones in
 * question.
 */
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace korvel::testing {
namespace {

class HitOrder : public UiFixture {
protected:
    // An empty string means that nothing was hit, so objects under test need names.
    std::string topAt(glm::vec2 at) {
        auto hit = ui.raycastUI(at);
        return hit ? hit->object->name() : "";
    }
};

TEST_F(HitOrder, HigherCanvasOrderWinsThenLaterInTheHierarchy) {
    auto front = Object::create("front canvas");
    front->add<Canvas>().setSortingOrder(5);
    auto back = Object::create("back canvas"); // shown later, but lower in order
    back->add<Canvas>().setSortingOrder(-1);
    panel("on front", front, {0, 0}, {200, 200});
    panel("on back", back, {0, 0}, {400, 400});
    panel("first child", canvas, {0, 0}, {300, 300});
    panel("second child", canvas, {0, 0}, {300, 300});

    // All four panels cover 100, 100; at 250, 250 the 200-wide one is out, and 350, 350 is left to
    // the 400-wide one alone.
    EXPECT_EQ(topAt({100, 100}), "on front");
    EXPECT_EQ(topAt({250, 250}), "second child");
    EXPECT_EQ(topAt({350, 350}), "on back");
    auto all = ui.raycastAll({100, 100});
    // Stops the test on a wrong count, since the lines below index up to 3.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].object->name(), "second child");
    EXPECT_EQ(all[2].object->name(), "first child");
    EXPECT_EQ(all[3].object->name(), "on back");

    // Moving a sibling last puts it on top; equal orders go by when the canvas was shown.
    canvas->findChild("first child")->setAsLastSibling();
    EXPECT_EQ(topAt({250, 250}), "first child");
    front->get<Canvas>()->setSortingOrder(0);
    EXPECT_EQ(topAt({100, 100}), "on front"); // shown after the main canvas
}

TEST_F(HitOrder, InvisibleStillTakesTapsAndPanelsBlockWhatIsUnder) {
    auto& button = box("button", canvas, {0, 0}, {200, 200}).object().add<Button>();
    button.object().add<Image>();
    int clicks = 0;
    button.onClick.subscribe(canvas.get(), [&] { ++clicks; });

    // Covers only a quarter of the button: 50, 50 lies under it and 150, 150 does not.
    panel("clear panel", canvas, {0, 0}, {100, 100}).setColor({1, 1, 1, 0});
    tap({50, 50});
    EXPECT_EQ(clicks, 0) << "a transparent panel still blocks";
    tap({150, 150});
    EXPECT_EQ(clicks, 1);

    // A hidden button keeps taking taps: alpha is not visibility.
    button.object().get<Image>()->setAlpha(0);
    tap({150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(HitOrder, WhatLetsTapsThrough) {
    panel("under", canvas, {0, 0}, {300, 300});
    // Each piece from here on is a later sibling of the panel under it, so it would win the hit if
    // it took taps. The first three sit in separate squares, probed at 50, 150 and 250.
    Image& label = panel("not a target", canvas, {0, 0}, {100, 100});
    label.setRaycastTarget(false);
    EXPECT_EQ(topAt({50, 50}), "under");

    panel("in a see-through group", canvas, {100, 100}, {100, 100})
        .object()
        .add<CanvasGroup>()
        .setBlocksRaycasts(false);
    EXPECT_EQ(topAt({150, 150}), "under");

    panel("hidden", canvas, {200, 200}, {100, 100}).object().setActive(false);
    EXPECT_EQ(topAt({250, 250}), "under");

    auto& text = box("text", canvas, {0, 0}, {300, 300}).object().add<Text>();
    text.setText("labels let taps through");
    EXPECT_EQ(topAt({20, 20}), "under");
    EXPECT_EQ(topAt({400, 400}), "");
}

TEST_F(HitOrder, ScrolledOutPartsAreNotHit) {
    RectTransform& view = box("view", canvas, {0, 0}, {200, 200});
    view.object().add<ScrollRect>();
    // Spans y 150 to 250 while the view ends at 200, so 180 is inside both and 230 is inside the
    // row alone.
    panel("row", view.object(), {0, 150}, {200, 100}); // its top half lies outside the view
    EXPECT_EQ(topAt({100, 180}), "row");
    EXPECT_EQ(topAt({100, 230}), "");
}

TEST_F(HitOrder, ANestedCanvasWithItsOwnOrderRisesAboveLaterSiblings) {
    RectTransform& popup = box("popup", canvas, {0, 0}, {200, 200});
    panel("popup panel", popup.object(), {0, 0}, {200, 200});
    panel("later sibling", canvas, {0, 0}, {200, 200});
    EXPECT_EQ(topAt({100, 100}), "later sibling");
    Canvas& own = popup.object().add<Canvas>();
    // From here the popup's canvas is ranked by its own order, 10, and no longer by its place
    // among its siblings.
    own.setOverrideSorting(true);
    own.setSortingOrder(10);
    EXPECT_EQ(topAt({100, 100}), "popup panel");
}

} // namespace
} // namespace korvel::testing

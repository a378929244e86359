/*
 * Checks how anchors, pivot, offsets, parent transforms and the screen size combine into a
 * RectTransform's rectangle on the canvas. Most cases place an object under the fixture's 720 x
 * 1280 canvas and compare canvasRect() with numbers worked out by hand. The later ones change the
 * screen itself, where pixels and canvas units part ways, and take an object with no canvas at
 * all.
 */
#include "tests/platform/ui/UiFixture.h"

namespace korvel::testing {
namespace {

class RectLayout : public UiFixture {};

TEST_F(RectLayout, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // The position is measured from the anchor point to the pivot, and the size is added to the
    // span between the anchors. For "pivot off centre", x is 360 - 0.25 * 80 = 340 and y is 200 -
    // 40 = 160. For "stretched both", the size is 720 - 40 by 1280 - 60, and the top edge is 1280
    // - 40 = 1240, which puts the bottom at 20.
    const struct {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        UiRect expected;
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {{310, 590}, {100, 100}}},
        {"lower left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {{10, 20}, {50, 60}}},
        {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {{610, 1220}, {100, 50}}},
        {"pivot off centre", {0.5f, 0}, {0.5f, 0}, {0.25f, 1}, {0, 200}, {80, 40}, {{340, 160}, {80, 40}}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-100, 80}, {{50, 600}, {620, 80}}},
        {"stretched both", {0, 0}, {1, 1}, {0, 1}, {10, -40}, {-40, -60}, {{10, 20}, {680, 1220}}},
    };
    for (const auto& c : cases) {
        RectTransform& rect = makeUiObject(c.what, canvas);
        rect.setAnchors(c.anchorMin, c.anchorMax);
        rect.setPivot(c.pivot);
        rect.setAnchoredPosition(c.position);
        rect.setSizeDelta(c.size);
        EXPECT_EQ(rect.canvasRect(), c.expected) << c.what;
    }
}

TEST_F(RectLayout, InsetsStretchWhateverThePivot) {
    for (glm::vec2 pivot : {glm::vec2(0, 0), glm::vec2(0.5f, 0.5f), glm::vec2(1, 0.3f)}) {
        RectTransform& rect = makeUiObject("inset", canvas);
        rect.setPivot(pivot);
        // Insets run left, bottom, right, top: the width is 720 - 10 - 30 = 680 and the height
        // 1280 - 20 - 40 = 1220. The pivot is set first because stretch() has to make up for it.
        rect.stretch({10, 20, 30, 40});
        EXPECT_EQ(rect.canvasRect(), (UiRect{{10, 20}, {680, 1220}})) << pivot.x;
    }
}

TEST_F(RectLayout, ChildrenFollowTheParentsTurnAndScale) {
    RectTransform& parent = box("parent", canvas, {100, 100}, {200, 100});
    RectTransform& child = makeUiObject("child", parent.object(), {20, 10});
    child.setAnchors({1, 1}, {1, 1}); // the parent's top-right corner
    EXPECT_EQ(child.canvasPosition(), glm::vec2(300, 200));

    parent.object().transform().setLocalScale({2, 2, 1});
    EXPECT_EQ(child.canvasRect().size, glm::vec2(40, 20));

    parent.object().transform().setLocalScale({1, 1, 1});
    // With the pivot at the centre, position (200, 150) covers the same area as before, so the
    // turn is about the middle of the parent.
    parent.setPivot({0.5f, 0.5f});
    parent.setAnchoredPosition({200, 150});
    parent.object().transform().setLocalEulerAngles({0, 0, 90});
    // A quarter turn swaps the 20 x 10 child's sides in its canvas-aligned rectangle.
    const UiRect turned = child.canvasRect();
    EXPECT_NEAR(turned.size.x, 10, 1e-3);
    EXPECT_NEAR(turned.size.y, 20, 1e-3);
    // The top-right corner (100, 50) from the centre turns to (-50, 100).
    EXPECT_NEAR(child.canvasPosition().x, 150, 1e-3);
    EXPECT_NEAR(child.canvasPosition().y, 250, 1e-3);
}

TEST_F(RectLayout, ResizingTheWindowKeepsAnchoredWidgetsAligned) {
    RectTransform& corner = makeUiObject("corner", canvas, {100, 100});
    corner.setAnchors({1, 1}, {1, 1});
    corner.setPivot({1, 1});
    // The smaller of the two ratios to 720 x 1280 sets the scale, and the other axis gains room.
    // At 540 x 960 the scale is 0.75 and the canvas keeps its size; at 1000 x 1280 the scale is 1
    // and the canvas widens to 1000.
    const struct {
        glm::vec2 pixels;
        glm::vec2 canvasSize;
    } screens[] = {{{720, 1280}, {720, 1280}},
                   {{540, 960}, {720, 1280}},
                   {{1000, 1280}, {1000, 1280}},
                   {{720, 1600}, {720, 1600}}};
    for (const auto& screen : screens) {
        ui.setScreen(screen.pixels);
        EXPECT_EQ(ui.screen().canvasSize(), screen.canvasSize) << screen.pixels.x;
        EXPECT_EQ(corner.canvasRect().max(), screen.canvasSize) << screen.pixels.x;
        // A pointer at the window's top-right corner lands on it.
        EXPECT_TRUE(corner.canvasRect().contains(ui.screen().toCanvas(screen.pixels - 1.0f)));
    }
}

TEST_F(RectLayout, SafeAreaIsInCanvasUnits) {
    ui.setScreen({540, 960}, {{0, 30}, {540, 900}});
    const UiRect safe = Canvas::safeArea();
    // The scale is 540 / 720 = 0.75, so 30 pixels are 40 units and 900 pixels are 1200.
    EXPECT_FLOAT_EQ(safe.min.y, 40);
    EXPECT_FLOAT_EQ(safe.size.y, 1200);
    // Without a safe area of its own, the whole screen counts as safe.
    ui.setScreen({540, 960});
    EXPECT_EQ(Canvas::safeArea(), (UiRect{{0, 0}, {720, 1280}}));
}

TEST_F(RectLayout, ObjectsOutsideACanvasHaveNoPlace) {
    auto loose = Object::create("loose");
    RectTransform& rect = RectTransform::of(*loose);
    EXPECT_FALSE(rect.frame().has_value());
    EXPECT_EQ(rect.canvasRect(), UiRect{});
}

} // namespace
} // namespace korvel::testing

/*
 * Drives a ScrollRect with pointer drags and checks its glide, its bounds, its elastic return and
 * its clipping. The fixture hangs a tall list from the top of a view, and flick() presses, moves
 * once a frame and releases, so the scroll's velocity comes from real frames. Progress is read
 * through offset(), which is 0 with the list's top in view and grows as the content moves up.
 */
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Button.h"
#include "tests/platform/ui/UiFixture.h"

namespace korvel::testing {
namespace {

/// A 300-unit-tall view over a 1000-unit-tall list that hangs from its top edge.
class ScrollView : public UiFixture {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        RectTransform& view = box("view", canvas, {100, 100}, {300, 300});
        view.object().add<Image>();
        scroll = &view.object().add<ScrollRect>();
        content = &makeUiObject("content", view.object(), {300, 1000});
        // Anchored along the view's top edge with the pivot there too, the content has offset 0
        // when its top meets the view's. The zero in the size delta makes it exactly as wide as
        // the view.
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 1000});
        scroll->setContent(content);
    }
    float offset() const { return content->anchoredPosition().y; }
    /// Drags upwards by distance over frames, then lets go; gives the offset just before letting go.
    float flick(float distance, int frames) {
        glm::vec2 at{250, 200};
        press(at);
        for (int i = 0; i < frames; ++i) {
            at.y += distance / static_cast<float>(frames);
            move(at);
        }
        // Releasing runs one more frame, in which the glide already moves the content, so the
        // dragged distance has to be read first.
        const float before = offset();
        release(at);
        return before;
    }
};

TEST_F(ScrollView, GlidesAfterAFlickSlowsAndStops) {
    EXPECT_NEAR(flick(120, 4), 120, 1e-3);
    EXPECT_GT(scroll->velocity().y, 0);
    const float released = offset();
    EXPECT_GT(released, 120) << "the glide begins as the finger lifts";
    step();
    const float firstGlide = offset() - released;
    EXPECT_GT(firstGlide, 0);
    for (int i = 0; i < 30; ++i) step();
    const float later = offset();
    step();
    EXPECT_LT(offset() - later, firstGlide) << "slowing down";
    runFor(5);
    const float settled = offset();
    step();
    // Exact equality is meant: the glide has to come to a full stop, not creep on by ever smaller
    // steps.
    EXPECT_EQ(offset(), settled);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0));
}

TEST_F(ScrollView, ClampedContentStaysInBounds) {
    flick(-200, 4); // down, past the top
    EXPECT_EQ(offset(), 0);
    // Three drags of 2000 units ask for far more than the 1000 - 300 = 700 that can be scrolled.
    for (int i = 0; i < 3; ++i) flick(2000, 2);
    runFor(3);
    EXPECT_FLOAT_EQ(offset(), 700); // 1000 tall in a 300 view
    // The normalised position runs from 1 at the top of the list to 0 at its end.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4);
    scroll->setNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollView, ElasticContentSpringsBack) {
    scroll->setMovementType(ScrollRect::Movement::Elastic);
    flick(-100, 4);
    EXPECT_LT(offset(), 0);
    runFor(2);
    EXPECT_NEAR(offset(), 0, 0.5f);
}

TEST_F(ScrollView, ADragStartedOnAButtonScrollsInsteadOfClicking) {
    auto& button = box("row", content->object(), {0, 600}, {300, 100}).object().add<Button>();
    button.object().add<Image>();
    int clicks = 0;
    button.onClick.subscribe(canvas.get(), [&] { ++clicks; });
    flick(60, 30); // slowly, so the glide stays short
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(offset(), 0);
    runFor(2);
    // The row moved with the content, so its centre is read only now; a position taken before the
    // drag would miss it.
    const glm::vec2 centre = button.object().get<RectTransform>()->canvasRect().center();
    tap(centre);
    EXPECT_EQ(clicks, 1) << "a still tap still clicks";
}

TEST_F(ScrollView, ContentIsClippedToTheView) {
    panel("row", content->object(), {0, 500}, {300, 600}); // reaches above and below the view
    frame();
    const auto& quads = ui.drawList().quads;
    ASSERT_EQ(quads.size(), 2u);
    // The content spans y -600 to 400, so the row runs from -100 to 500. Quad 0 is the view's own
    // image, and the row's quad carries the view's rectangle as its clip.
    EXPECT_EQ(quads[1].clip, glm::vec4(100, 100, 300, 300));
    EXPECT_GT(quads[1].corners[2].y, 400.0f) << "the quad is whole; the clip cuts it";
}

} // namespace
} // namespace korvel::testing

/*
 * Checks that layout components turn screen sizes, sprite indices and frame times into the right
 * places and values, also when the input is zero or out of range. The tests build their objects on
 * the SDK fixture, run frames where a component works by itself, and read the result from the
 * transform, camera, image or label. The safe area cases each get a new object, while the sprite
 * cases share one and depend on their order.
 */
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreen.h"
#include "sdk/ui/CameraPropertyOverrider.h"
#include "sdk/ui/CanvasPropertyOverrider.h"
#include "sdk/ui/FPSController.h"
#include "sdk/ui/ImageChange.h"
#include "sdk/ui/SafeAreaAdjust.h"
#include "tests/sdk/core/SdkFixture.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using LayoutFitting = testing::SdkFixture;

TEST_F(LayoutFitting, SafeAreasMoveAndFitOnlyWhenTheyHaveASize) {
    const struct {
        const char* what;
        int screenHeight;
        int safeHeight;
        float movedBy;
        float canvasTop;
    } cases[] = {
        {"no notch", 1920, 1920, 0, 1},
        {"a 90 px notch", 1920, 1830, -60, 1830.0f / 1920},
        {"a screen of size 0", 0, 0, 0, 0.5f},
        {"a safe area of size 0", 1920, 0, 0, 1},
    };
    for (const auto& [what, screenHeight, safeHeight, movedBy, canvasTop] : cases) {
        sdk.device.screenHeight = screenHeight;
        // A screen without height gets a safe area without width too, so that no side of it has a
        // size.
        sdk.device.safeWidth = screenHeight ? sdk.device.screenWidth : 0;
        sdk.device.safeHeight = safeHeight;
        const Handle<Object> object = Object::create("Fitted");
        // The position is set before the component is added, as the expected move is counted from
        // 100.
        object->transform().setLocalPosition({0, 100, 0});
        object->add<SafeAreaAdjust>();
        object->add<RectTransform>();
        object->add<CanvasPropertyOverrider>();
        auto& camera = object->add<Camera>();
        auto& fitter = object->add<CameraPropertyOverrider>();
        frame();
        EXPECT_FLOAT_EQ(object->transform().localPosition().y, 100 + movedBy) << what;
        EXPECT_FLOAT_EQ(object->get<RectTransform>()->anchorMax().y, canvasTop) << what;
        fitter.UpdateCameraProperty({});
        // Dividing by a screen height of 0 would give infinity or NaN, which this catches; the
        // sizeless cases must keep the full viewport.
        EXPECT_TRUE(std::isfinite(camera.viewport().w)) << what;
        if (!screenHeight || !safeHeight) {
            EXPECT_EQ(camera.viewport(), glm::vec4(0, 0, 1, 1)) << what;
        }
        Object::destroy(object);
    }
}

TEST_F(LayoutFitting, ImageChangesStayWithinTheirSprites) {
    const Handle<Object> object = Object::create("Icon");
    auto& image = object->add<Image>();
    auto& renderer = object->add<SpriteRenderer>();
    auto& change = object->add<ImageChange>();
    const SpritePtr a = Sprite::fromFile("a.png", {10, 10});
    const SpritePtr b = Sprite::fromFile("b.png", {10, 10});
    const struct {
        std::vector<SpritePtr> sprites;
        int index;
        SpritePtr world;
        // The order matters: the first case sets sprite b, and the indices 5, -1 and 0 of an empty
        // list must then leave it in place. The UI image, in contrast, is switched off for them.
        bool uiShown;
    } cases[] = {{{a, b}, 1, b, true}, {{a, b}, 5, b, false}, {{a, b}, -1, b, false}, {{}, 0, b, false}};
    for (const auto& [sprites, index, world, uiShown] : cases) {
        change.listSprite = sprites;
        change.ChangeImage(index);
        EXPECT_EQ(renderer.sprite, world) << index;
        change.ChangeImageUI(index, false);
        EXPECT_EQ(image.enabled(), uiShown) << index;
    }
}

TEST_F(LayoutFitting, TheFrameTimeReadoutSettlesOnTheFrameRateAndSitsWhereItIsAsked) {
    const Handle<Object> object = Object::create("Fps");
    auto& readout = object->add<FPSController>();
    readout.xShow = 0.25f;
    frames(200); // the smoothing takes a while to settle
    const Object* label = Object::find("Label").tryGet();
    ASSERT_NE(label, nullptr);
    // A frame of 1/60 s lasts 16.67 ms, shown rounded to one decimal.
    EXPECT_EQ(label->get<Text>()->text(), "16.7 ms (60 fps)");
    const RectTransform& box = *label->get<RectTransform>();
    const glm::vec2 canvas = UiScreen::current().canvasSize();
    // The x share of 0.25 puts the box a quarter of the canvas width along; y is negative because
    // it counts downwards. With the pivot at (0, 1) this is the label's top left corner.
    EXPECT_EQ(box.anchoredPosition(), glm::vec2(0.25f * canvas.x, -0.5f * canvas.y));
    EXPECT_EQ(box.pivot(), glm::vec2(0, 1));
    EXPECT_GT(label->get<Text>()->fontSize(), 0);
    EXPECT_FALSE(label->get<Text>()->raycastTarget()); // taps go through to the game
}

} // namespace
} // namespace korvel

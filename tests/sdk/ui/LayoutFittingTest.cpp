#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ui/CameraPropertyOverrider.h"
#include "sdk/ui/CanvasPropertyOverrider.h"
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
        sdk.device.safeWidth = screenHeight ? sdk.device.screenWidth : 0;
        sdk.device.safeHeight = safeHeight;
        const Handle<Object> object = Object::create("Fitted");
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

} // namespace
} // namespace korvel

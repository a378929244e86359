#include "platform/ui/UiOverlay.h"

#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace korvel::testing {
namespace {

class UiOverlayPictures : public UiFixture {};

// A wrapped picture drawn between pixels blends its bottom row into a thin line along its top.
TEST_F(UiOverlayPictures, PicturesFromFilesAndTextsReachTheRendererClampedAtTheirEdges) {
    HeadlessRenderer renderer;
    UiOverlay overlay(ui, renderer);
    panel("Picture", canvas, {100.5f, 200.5f}, {64, 64}).setSprite(Sprite::fromFile("no/such/picture.svg", {64, 64}));
    makeUiObject("Caption", canvas, {300, 60}).object().add<Text>().setText("HUG");
    frame();
    overlay.fill(renderer);
    int textured = 0;
    for (const OverlayQuad& quad : renderer.overlay().quads()) {
        if (!quad.texture) continue;
        ++textured;
        EXPECT_EQ(quad.texture->wrap(), Texture::Wrap::Clamp);
    }
    EXPECT_EQ(textured, 2);
}

} // namespace
} // namespace korvel::testing

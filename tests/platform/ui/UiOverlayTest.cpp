/*
 * Checks that UiOverlay hands the UI's pictures and texts to a renderer as textured quads, and
 * that pictures decoded ahead are not decoded again. Each case runs a frame so that the draw list
 * exists, calls fill(), and then inspects the quads in the headless renderer's overlay. A counting
 * decoder installed for the second case records which files were asked for.
 */
#include "platform/ui/UiOverlay.h"

#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

#include <string>
#include <vector>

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
    // Guards the loop above, whose checks would pass unseen if no quad had a texture. The two are
    // the picture and the caption.
    EXPECT_EQ(textured, 2);
}

/// Counts the files it is asked for, and gives each a pixel.
struct CountingDecoder final : ImageDecoder {
    PixelImage decode(const std::string& path, int, std::string&) override {
        // Paths are kept in the order of asking, so a test can compare both the count and the
        // sequence.
        asked.push_back(path);
        return {1, 1, {255, 255, 255, 255}};
    }
    std::vector<std::string> asked;
};

TEST_F(UiOverlayPictures, PicturesDecodedAheadAreTheOnesTheFramesDrawWithoutDecodingAgain) {
    CountingDecoder decoder;
    // The installed decoder is a local of this test, so the earlier one is remembered and put back
    // at the end.
    ImageDecoder* before = ImageDecoder::installed();
    ImageDecoder::install(&decoder);
    HeadlessRenderer renderer;
    {
        UiOverlay overlay(ui, renderer);
        // Three paths in batches of two give two steps, the second with "c.svg" alone. The overlay
        // has to exist before they run, as they decode into it.
        auto steps = UiOverlay::preparation({"a.svg", "b.svg", "c.svg"}, 2);
        ASSERT_EQ(steps.size(), 2u);
        for (auto& step : steps) step();
        EXPECT_EQ(decoder.asked, (std::vector<std::string>{"a.svg", "b.svg", "c.svg"}));

        panel("Picture", canvas, {0, 0}, {64, 64}).setSprite(Sprite::fromFile("b.svg", {64, 64}));
        frame();
        overlay.fill(renderer);
        ASSERT_EQ(renderer.overlay().quads().size(), 1u);
        EXPECT_TRUE(renderer.overlay().quads()[0].texture);
        EXPECT_EQ(decoder.asked.size(), 3u) << "the frame found the picture decoded";
    }
    // With no overlay to fill, the steps have nothing to decode into.
    for (auto& step : UiOverlay::preparation({"d.svg"}, 2)) step();
    // Still three: "d.svg" was never asked for, because the overlay ended with the block above.
    EXPECT_EQ(decoder.asked.size(), 3u);
    ImageDecoder::install(before);
}

} // namespace
} // namespace korvel::testing

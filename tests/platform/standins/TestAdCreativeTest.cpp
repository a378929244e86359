#include "platform/standins/TestAdCreative.h"

#include "platform/desktop/SdlTextRasterizer.h"
#include "platform/ui/TextCache.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct Seen {
    int button = 0; // the call to action's green
    int white = 0;  // the name's letters, the glow, the mark's pill
    int navy = 0;   // outlines, and the mark's words, dark and bluish
};

// Red is the top byte, then green, then blue; the lowest is ignored. The box is cut to the image
// on the right and bottom only, so x and y must not be negative. The ranges never overlap, so a
// pixel counts once at most: 30, 40, 70 is navy, but the grey 30, 30, 30 fails b > r + 20.
Seen look(const PixelImage& image, const PixelBox& box = {0, 0, 1e9f, 1e9f}) {
    Seen seen;
    for (int y = static_cast<int>(box.y); y < std::min<float>(box.y + box.height, image.height); ++y)
        for (int x = static_cast<int>(box.x); x < std::min<float>(box.x + box.width, image.width); ++x) {
            const std::uint32_t p = image.at(x, y);
            const int r = p >> 24 & 0xFF, g = p >> 16 & 0xFF, b = p >> 8 & 0xFF;
            if (g > 180 && r < 130 && b < 150) ++seen.button;
            if (r > 235 && g > 235 && b > 235) ++seen.white;
            if (r < 90 && g < 100 && b < 140 && b > r + 20) ++seen.navy;
        }
    return seen;
}

class TestAdCreatives : public ::testing::Test {
protected:
    SdlTextRasterizer fonts;
    TextCache cache{fonts};
    // Read while the fixture is built, before SetUp replaces the slot, so TearDown can restore it
    // even after a skip.
    TextCache* before = TextCache::current();
    void SetUp() override {
        if (!fonts.hasTextFont()) GTEST_SKIP() << "fonts-lato is not installed";
        TextCache::current() = &cache;
    }
    void TearDown() override { TextCache::current() = before; }
};

TEST_F(TestAdCreatives, EverySizeShowsTheGameAndAButtonAndKeepsItsMarkInside) {
    const struct {
        const char* what;
        int width, height;
        bool named; // an icon is only the game's tile
    } cases[] = {
        {"full screen", 540, 960, true},  {"banner", 720, 110, true},     {"tall board", 200, 400, true},
        {"square board", 480, 400, true}, {"wide board", 711, 400, true}, {"audio icon", 120, 120, false},
    };
    const TestAdLook ad{"admob", "full_default"};
    EXPECT_EQ(testAdTag(ad), "Test ad · admob · full_default");
    // With an empty second part its separator goes too.
    EXPECT_EQ(testAdTag({"odeeo", ""}), "Test ad · odeeo");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TestAdCreative plain = paintTestAdCreative(ad, {c.width, c.height});
        ASSERT_EQ(plain.image.width, c.width);
        ASSERT_EQ(plain.image.height, c.height);
        const float area = static_cast<float>(c.width * c.height);
        const Seen seen = look(plain.image);
        EXPECT_GT(static_cast<float>(seen.white), area * 0.01f) << "a picture and its name";
        if (c.named) {
            EXPECT_GT(static_cast<float>(seen.button), area * 0.02f) << "a call to action";
            EXPECT_GT(seen.navy, 0) << "outlined words";
        }

        const PixelBox tag = plain.tag;
        EXPECT_GE(tag.x, 0);
        EXPECT_GE(tag.y, 0);
        EXPECT_LE(tag.x + tag.width, static_cast<float>(c.width) + 0.5f);
        EXPECT_LE(tag.y + tag.height, static_cast<float>(c.height) + 0.5f);
        EXPECT_GE(tag.height, 0.02f * static_cast<float>(c.height));

        TestAdSpec marked{c.width, c.height};
        marked.paintTag = true;
        // The same box is counted with and without the mark painted, so navy already in the
        // artwork there cannot pass for its words.
        const Seen inTag = look(paintTestAdCreative(ad, marked).image, tag);
        EXPECT_GT(inTag.navy, look(plain.image, tag).navy + 10) << "the mark's words";
    }
}

TEST_F(TestAdCreatives, AButtonLaidOverTheRightOfABannerKeepsItsRoom) {
    TestAdSpec spec{720, 110};
    const auto full = paintTestAdCreative({"admob", "cl_default"}, spec);
    spec.rightInset = 110;
    const auto inset = paintTestAdCreative({"admob", "cl_default"}, spec);
    const PixelBox right{720 - 110, 0, 110, 110};
    // The full banner must have its button here, or the zero below would prove nothing. 500 is
    // about 4% of the 110 x 110 strip.
    EXPECT_GT(look(full.image, right).button, 500);
    EXPECT_EQ(look(inset.image, right).button, 0);
    EXPECT_LT(inset.tag.x + inset.tag.width, 720 - 110);
}

} // namespace
} // namespace korvel

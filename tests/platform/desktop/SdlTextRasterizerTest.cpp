/*
 * Draws short texts and judges the bitmaps by counts of white, navy and colourful pixels, by their
 * size, and by exact pixels where two drawings must agree. The helper request() builds the input
 * and count() sorts the output. Tests on the fixture are skipped when the text font is absent,
 * while the missing-font test builds its own rasterizer on a path that leads nowhere.
 */
#include "platform/desktop/SdlTextRasterizer.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct Counts {
    // A pixel in none of the three groups still adds to seen, so the others need not sum to it.
    int white = 0, navy = 0, coloured = 0, seen = 0;
};

/// Sorts the visible pixels of a bitmap into the text's white, the outline's navy and anything more colourful.
Counts count(const UiBitmap& bitmap) {
    Counts counts;
    for (std::size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4) {
        const int r = bitmap.pixels[i], g = bitmap.pixels[i + 1], b = bitmap.pixels[i + 2], a = bitmap.pixels[i + 3];
        // Faint pixels at the soft edges of letters are left out, since their colour says little.
        if (a < 200) continue;
        ++counts.seen;
        // The outline of request(), 30, 40, 80, lands in navy; a half-and-half blend of it with
        // white, about 142, 147, 167, lands in no group.
        if (r > 230 && g > 230 && b > 230)
            ++counts.white;
        else if (r < 60 && g < 60 && b > 60 && b < 110)
            ++counts.navy;
        else if (std::max({r, g, b}) - std::min({r, g, b}) > 80)
            ++counts.coloured;
    }
    return counts;
}

TextRequest request(std::string text, float pixels = 40, float outline = 3, int wrap = 0) {
    TextRequest made;
    made.runs = {{std::move(text), Color(1)}};
    made.style.pixelSize = pixels;
    made.style.outlinePixels = outline;
    made.style.outlineColor = {0x1E / 255.0f, 0x28 / 255.0f, 0x50 / 255.0f, 1};
    made.style.wrapPixels = wrap;
    return made;
}

class SdlText : public ::testing::Test {
protected:
    SdlTextRasterizer fonts;
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!fonts.hasTextFont()) GTEST_SKIP() << "fonts-lato is not installed";
    }
};

TEST_F(SdlText, LettersAreWhiteWithANavyOutline) {
    auto bitmap = fonts.rasterize(request("Gold 125"));
    ASSERT_GT(bitmap->width, 100);
    EXPECT_GE(bitmap->height, 40);
    const Counts counts = count(*bitmap);
    EXPECT_GT(counts.white, 200);
    EXPECT_GT(counts.navy, 200);
    // Empty text still gives a bitmap to read, only with no width.
    EXPECT_EQ(fonts.rasterize(request(""))->width, 0);
}

TEST_F(SdlText, AClearOutlineIsNoOutline) {
    // Navy words on a light card: a clear outline must neither darken them nor widen their box.
    auto navyWords = [](float outline, Color outlineColor) {
        TextRequest made = request("Choose your language", 40, outline);
        made.runs[0].color = Text::kNavy;
        made.style.outlineColor = outlineColor;
        return made;
    };
    const auto plain = fonts.rasterize(navyWords(0, Text::kNavy));
    // Both colours have zero alpha but differ in red, green and blue, so alpha alone must decide.
    for (const Color clear : {Color{0, 0, 0, 0}, Color{Text::kNavy.r, Text::kNavy.g, Text::kNavy.b, 0}}) {
        const auto outlined = fonts.rasterize(navyWords(4, clear));
        EXPECT_EQ(outlined->width, plain->width);
        EXPECT_EQ(outlined->height, plain->height);
        EXPECT_EQ(outlined->pixels, plain->pixels);
    }
    // An outline of 4 pixels widens the box on the left and on the right, hence 8.
    EXPECT_EQ(fonts.rasterize(navyWords(4, Text::kNavy))->width, plain->width + 8) << "a seen outline still counts";
}

TEST_F(SdlText, EmojiComeInColourAndFlagsAreOneGlyph) {
    if (!fonts.hasEmojiFont()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
    auto trophy = fonts.rasterize(request("🏆", 40, 0));
    EXPECT_GT(count(*trophy).coloured, 200);
    auto one = fonts.rasterize(request("🇻🇳", 40, 0));
    // Four flag letters in a row must pair up as two flags, about twice the width of one.
    auto two = fonts.rasterize(request("🇻🇳🇻🇳", 40, 0));
    EXPECT_GT(count(*one).coloured, 200);
    EXPECT_NEAR(two->width, 2 * one->width, 4) << "two letters of a flag make one picture";
    EXPECT_LT(one->width, 2 * one->height);
    // The face lets its glyphs go after each text that drew one: drawn again, they come out alike.
    EXPECT_EQ(fonts.rasterize(request("🏆", 40, 0))->pixels, trophy->pixels);
    EXPECT_EQ(fonts.rasterize(request("🇻🇳", 40, 0))->pixels, one->pixels);
}

TEST_F(SdlText, MissingCharactersShowAStandInAndLinesWrapAtSpaces) {
    // U+E000 is a private-use code point, to which Unicode assigns no character.
    const auto unknown = fonts.rasterize(request("\uE000", 40, 0));
    EXPECT_GT(unknown->width, 5) << "not dropped";
    EXPECT_GT(count(*unknown).seen, 20);

    const auto oneLine = fonts.rasterize(request("watch an ad for more gold"));
    const auto wrapped = fonts.rasterize(request("watch an ad for more gold", 40, 3, oneLine->width / 2));
    // Each height includes 3 pixels of outline above and below, so taking off 6 leaves the bare
    // line, and two of those must fit.
    EXPECT_GE(wrapped->height, 2 * (oneLine->height - 6));
    // The 6 pixels allow for the outline at both sides of the wrapped words.
    EXPECT_LE(wrapped->width, oneLine->width / 2 + 6);
}

TEST_F(SdlText, FacesClosedForOtherSizesOpenAgainAlike) {
    const auto before = fonts.rasterize(request("Gold 125"));
    // Outlined texts at more sizes than stay open: each asks for two faces while older ones close.
    for (int pixels = 10; pixels < 10 + 3 * static_cast<int>(SdlTextRasterizer::kOpenFaces); ++pixels) {
        const auto text = fonts.rasterize(request("Gold", static_cast<float>(pixels), 2));
        EXPECT_GT(count(*text).navy, 0) << pixels;
        EXPECT_GT(count(*text).white, 0) << pixels;
    }
    const auto after = fonts.rasterize(request("Gold 125"));
    EXPECT_EQ(after->width, before->width);
    // Whole pixels are compared because a face reopened with other settings could still give the
    // same width.
    EXPECT_EQ(after->pixels, before->pixels);
}

TEST(SdlTextMissingFont, LogsOneClearLineAndDrawsNothing) {
    std::vector<std::string> lines;
    Log::setSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    {
        // The inner block ends the rasterizer while the sink still listens, so a line logged on
        // its way out would count too.
        SdlTextRasterizer fonts("/nonexistent/Lato-Black.ttf");
        EXPECT_EQ(fonts.rasterize(request("Play"))->width, 0);
        // A second text meets the same missing font and must add no second line.
        EXPECT_EQ(fonts.rasterize(request("Again"))->width, 0);
    }
    // The sink holds a reference to the local lines, so it is removed before the ASSERT below can
    // leave the test.
    Log::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/Lato-Black.ttf"), std::string::npos);
}

} // namespace
} // namespace korvel

/*
 * Checks how colour tags split into runs and when text is turned into pixels again. The Markup
 * case calls the parser directly, while the TextCaching cases draw labels through whole frames and
 * count calls on the fixture's fake rasteriser. That count shows whether the cache answered, so it
 * builds up over the steps of a test and their order matters.
 */
#include "platform/ui/Text.h"
#include "platform/ui/Markup.h"
#include "tests/platform/ui/UiFixture.h"

namespace korvel::testing {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

TEST(Markup, ColoursRunsWhenOnAndShowsTagsWhenOff) {
    // Only a well-formed tag changes the colour; a named colour, bad hex digits or a stray closing
    // tag stay in the text as written. A nested tag returns to the colour around it, eight digits
    // add alpha (80 is 128 / 255), and an unclosed tag colours the rest.
    const struct {
        const char* text;
        bool enabled;
        std::vector<TextRun> runs;
    } cases[] = {
        {"a<color=#FF0000>b</color>c", true, {{"a", kWhite}, {"b", kRed}, {"c", kWhite}}},
        {"a<color=#FF0000>b</color>c", false, {{"a<color=#FF0000>b</color>c", kWhite}}},
        {"<color=#FF0000>x<color=#00FF00>y</color>z</color>", true, {{"x", kRed}, {"y", kGreen}, {"z", kRed}}},
        {"<color=#FF000080>h</color>", true, {{"h", {1, 0, 0, 128 / 255.0f}}}},
        {"<color=red>no</color>", true, {{"<color=red>no</color>", kWhite}}},
        {"<color=#GG0000>x", true, {{"<color=#GG0000>x", kWhite}}},
        {"5 </color> left", true, {{"5 </color> left", kWhite}}},
        {"unclosed <color=#00FF00>ệЖ", true, {{"unclosed ", kWhite}, {"ệЖ", kGreen}}},
    };
    for (const auto& c : cases) EXPECT_EQ(markup::parse(c.text, kWhite, c.enabled), c.runs) << c.text;
    EXPECT_EQ(markup::plain("<color=#FF0000>12</color> gold", true), "12 gold");
}

class TextCaching : public UiFixture {
protected:
    Text& label(const char* text) {
        auto& made = makeUiObject("label", canvas, {400, 80}).object().add<Text>();
        made.setText(text);
        return made;
    }
};

TEST_F(TextCaching, UnchangedTextIsRasterisedOnce) {
    Text& money = label("1,250");
    frames(30);
    EXPECT_EQ(fonts.calls, 1);
    EXPECT_EQ(ui.drawList().quads.size(), 1u);

    // Fading, moving and recolouring through a group are tints, not new pixels.
    money.setAlpha(0.5f);
    money.object().get<RectTransform>()->setAnchoredPosition({0, 300});
    canvas->add<CanvasGroup>().setAlpha(0.5f);
    frames(30);
    EXPECT_EQ(fonts.calls, 1);
    // The label's 0.5 times the group's 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(ui.drawList().quads[0].tint.a, 0.25f);

    money.setText("1,300");
    frames(30);
    EXPECT_EQ(fonts.calls, 2);
    // The first text went unused for only 30 frames, which is too short for its entry to be
    // dropped.
    money.setText("1,250");
    frame();
    EXPECT_EQ(fonts.calls, 2) << "still cached";

    label("1,300");
    frame();
    EXPECT_EQ(fonts.calls, 2) << "another label with the same text shares the pixels";
}

TEST_F(TextCaching, HiddenTextsKeepTheirPixelsAndIdleEntriesGo) {
    Text& hint = label("Tap to play");
    frame();
    hint.object().setActive(false);
    // Ten frames beyond the idle limit would remove an entry that nobody holds.
    frames(static_cast<int>(TextCache::kIdleFrames) + 10);
    hint.object().setActive(true);
    frame();
    EXPECT_EQ(fonts.calls, 1) << "the label still holds its pixels";

    hint.setText("Go");
    frames(static_cast<int>(TextCache::kIdleFrames) + 10);
    EXPECT_EQ(ui.textCache()->size(), 1u) << "the old text's pixels were let go";
}

TEST_F(TextCaching, TextsDrawnAheadAreHeldUntilTheirStepsAreDropped) {
    // Built in one place, so that a later lookup makes a request equal to the one drawn ahead.
    auto request = [](const char* text) {
        TextRequest made;
        made.runs.push_back({text, kWhite});
        made.style.pixelSize = 64;
        return made;
    };
    // Three requests in batches of two make two steps: "a" and "b", then "c". Nothing is drawn
    // until a step is called.
    auto steps = TextCache::preparation({request("a"), request("b"), request("c")}, 2);
    ASSERT_EQ(steps.size(), 2u);
    steps[0]();
    EXPECT_EQ(fonts.calls, 2);
    steps[1]();
    EXPECT_EQ(fonts.calls, 3);
    frames(static_cast<int>(TextCache::kIdleFrames) + 10);
    for (const char* text : {"a", "b", "c"}) (void)ui.textCache()->get(request(text));
    EXPECT_EQ(fonts.calls, 3) << "held, so drawn once";
    // The steps own the pixels they drew; once they are gone the entries age like others and leave
    // after the idle time.
    steps.clear();
    frames(static_cast<int>(TextCache::kIdleFrames) + 10);
    EXPECT_EQ(ui.textCache()->size(), 0u);
}

TEST_F(TextCaching, TextIsSharpAtTheScreensDensityAndShrinksToFit) {
    ui.setScreen({1080, 1920});        // 1.5 pixels a unit
    Text& title = label("ABCDEFGHIJ"); // 10 characters of 40 units: 200 x 40 in the fake
    frame();
    ASSERT_EQ(ui.drawList().quads.size(), 1u);
    const auto& bitmap = *ui.drawList().quads[0].texture.bitmap;
    // 40 units at 1.5 pixels each make a 60-pixel font. Ten characters are then 10 * 60 / 2 = 300
    // pixels wide, which is 200 units on the canvas.
    EXPECT_EQ(bitmap.height, 60);
    // Looks the quad up on each call, because every frame may fill the draw list anew.
    auto width = [&] { return ui.drawList().quads[0].corners[1].x - ui.drawList().quads[0].corners[0].x; };
    EXPECT_FLOAT_EQ(width(), 200);
    title.object().get<RectTransform>()->setSizeDelta({100, 80});
    frame();
    EXPECT_FLOAT_EQ(width(), 100);
    EXPECT_EQ(title.characterCount(), 10u);
}

TEST_F(TextCaching, WithoutARasteriserTextsAreListedButNotDrawn) {
    // The fixture's system steps aside so that the headless one alone handles the canvas. It goes
    // back at the end because the fixture's destructor removes it.
    engine.removeSystem(ui);
    {
        UiSystem headless;
        engine.addSystem(headless);
        label("Level 3");
        frame();
        EXPECT_TRUE(headless.drawList().quads.empty());
        EXPECT_EQ(headless.visibleTexts(), std::vector<std::string>{"Level 3"});
        // Taken out before the block ends, since the engine must not keep a system that has been
        // destroyed.
        engine.removeSystem(headless);
    }
    engine.addSystem(ui);
}

} // namespace
} // namespace korvel::testing

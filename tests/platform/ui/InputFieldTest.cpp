/*
 * Types into a text field through simulated input and checks its text, caret, focus and reported
 * edits. Typed text and keys take effect when a step runs, and text typed before the field has
 * focus is ignored. Lengths and positions count characters, not bytes.
 */
#include "platform/ui/InputField.h"
#include "tests/platform/ui/UiFixture.h"

namespace korvel::testing {
namespace {

class LineInput : public UiFixture {
protected:
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> ended;

    void SetUp() override {
        RectTransform& rect = box("field", canvas, {100, 100}, {400, 80});
        rect.object().add<Image>();
        field = &rect.object().add<InputField>();
        label = &makeUiObject("label", rect.object(), {380, 60}).object().add<Text>();
        field->setTextComponent(label);
        field->onEndEdit.subscribe(canvas.get(), [this](const std::string& text) { ended.push_back(text); });
    }
    // Hiding a focused field ends its edit, so the UI goes while the log of ended edits still exists.
    void TearDown() override { Object::destroy(canvas); }
    void type(std::string_view text) {
        Input::text(text);
        step();
    }
    void key(Key key) {
        Input::key(key, true);
        step();
        // Released only after the step, so the field sees the press for a whole frame and a second
        // use of the same key is a fresh press.
        Input::key(key, false);
    }
};

TEST_F(LineInput, TypedTextGoesInByCharacters) {
    type("x");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    tap({200, 140});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(ui.wantsTextInput());
    type("ệЖ");
    EXPECT_EQ(field->text(), "ệЖ");
    EXPECT_EQ(label->text(), "ệЖ");
    // Two characters, though the string takes five bytes in UTF-8.
    EXPECT_EQ(field->caretPosition(), 2u);

    key(Key::Backspace);
    EXPECT_EQ(field->text(), "ệ") << "one character goes, not one byte";
    key(Key::Left);
    type("a\n");
    EXPECT_EQ(field->text(), "aệ") << "inserted at the caret, line breaks dropped";
    key(Key::Right);
    key(Key::Right);
    // The insert left the caret at 1, so the first Right reaches the end at 2 and the second has
    // nowhere to go.
    EXPECT_EQ(field->caretPosition(), 2u);
}

TEST_F(LineInput, TheLimitCountsCharacters) {
    field->setCharacterLimit(3);
    field->activateInputField();
    // Text that is too long is cut to fit, not refused: three of the four characters go in.
    // Setting the text directly obeys the same limit.
    field->insert("aệЖb");
    EXPECT_EQ(field->text(), "aệЖ");
    field->insert("c");
    EXPECT_EQ(field->text(), "aệЖ");
    field->setText("ЖЖЖЖЖ");
    EXPECT_EQ(field->text(), "ЖЖЖ");
}

TEST_F(LineInput, ReturnOrATapElsewhereEndsTheEdit) {
    tap({200, 140});
    type("ok");
    key(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"ok"});

    tap({200, 140});
    tap({600, 1000});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(ui.wantsTextInput());
    // Nothing was typed the second time, yet the end of the edit is still reported.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(LineInput, ThePlaceholderShowsOnlyWhileEmptyAndTheCaretBlinks) {
    auto& hint = makeUiObject("hint", field->object()).object().add<Text>();
    hint.setText("Your name");
    field->setPlaceholder(&hint);
    EXPECT_TRUE(hint.object().activeSelf());
    tap({200, 140});
    type("Ann");
    EXPECT_FALSE(hint.object().activeSelf());

    // Over a second, some frames show the caret (a plain quad beside the text) and some do not.
    int withCaret = 0;
    for (int i = 0; i < 60; ++i) {
        step();
        withCaret += ui.drawList().quads.size() == 3 ? 1 : 0; // field, text, caret
    }
    // Wide bounds leave room for the rate of the blink and the point where it starts.
    EXPECT_GT(withCaret, 10);
    EXPECT_LT(withCaret, 50);
}

} // namespace
} // namespace korvel::testing

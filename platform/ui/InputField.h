#pragma once
// A one-line text entry. A tap focuses it; typed text goes in at the caret, Backspace removes the character before
// it, Left and Right move it, Return or a tap elsewhere ends the edit. Lengths and the caret count characters.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"

#include <string>

namespace korvel {

class InputField final : public Component, public PressHandler {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    [[nodiscard]] const std::string& text() const { return m_text; }
    /// Sets the text (cut to the character limit) and puts the caret at its end.
    void setText(std::string text);
    /// At most this many characters; 0 for no limit.
    [[nodiscard]] std::size_t characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(std::size_t limit) { m_characterLimit = limit; }
    [[nodiscard]] std::size_t caretPosition() const { return m_caret; }
    void setCaretPosition(std::size_t position);
    [[nodiscard]] bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    [[nodiscard]] bool isFocused() const { return m_focused; }

    /// The label that shows the text, and the one shown while it is empty.
    void setTextComponent(Handle<Text> text);
    void setPlaceholder(Handle<Text> placeholder);

    [[nodiscard]] Handle<Text> textComponent() const { return m_label; }
    /// The field being edited, if any.
    static InputField* focused();

    void activateInputField();
    void deactivateInputField();
    /// Typed text, UTF-8; line breaks are dropped.
    void insert(std::string_view typed);
    void backspace();
    void moveCaret(int characters);

    void onPointerUp(const PointerEvent& event) override;
    /// The caret, as a rectangle of the text label's space, while focused; empty otherwise.
    [[nodiscard]] UiRect caretRect() const;

protected:
    void onDeactivate() override { deactivateInputField(); }

private:
    void changed();
    void refreshLabels();

    std::string m_text;
    std::size_t m_caret = 0;
    std::size_t m_characterLimit = 0;
    bool m_interactable = true;
    bool m_focused = false;
    Handle<Text> m_label;
    Handle<Text> m_placeholder;
};

} // namespace korvel

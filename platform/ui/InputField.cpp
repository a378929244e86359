/*
 * Edits the text of the one field that has focus. A process-wide handle and the field's own
 * m_focused flag record that focus together, and activating a field first ends the edit of the
 * previous one. The caret and the limit are measured by utf8::length, not in bytes. Each change
 * refreshes the labels before onValueChanged is raised, so listeners find them up to date.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace korvel {

namespace {

Handle<InputField>& focusedField() {
    static Handle<InputField> field;
    return field;
}

} // namespace

InputField* InputField::focused() {
    return focusedField().tryGet();
}

void InputField::setText(std::string text) {
    // A limit of 0 means no limit.
    if (m_characterLimit > 0 && utf8::length(text) > m_characterLimit) text = utf8::prefix(text, m_characterLimit);
    const bool different = text != m_text;
    m_text = std::move(text);
    m_caret = utf8::length(m_text);
    refreshLabels();
    // Setting the same text still moves the caret to the end, but raises nothing.
    if (different) onValueChanged.raise(m_text);
}

void InputField::setCaretPosition(std::size_t position) {
    m_caret = std::min(position, utf8::length(m_text));
}

void InputField::setTextComponent(Handle<Text> text) {
    m_label = text;
    refreshLabels();
}

void InputField::setPlaceholder(Handle<Text> placeholder) {
    m_placeholder = placeholder;
    refreshLabels();
}

void InputField::activateInputField() {
    if (!m_interactable || !isActiveAndEnabled() || !CanvasGroup::interactableAt(object())) return;
    if (auto* other = focusedField().tryGet(); other && other != this) other->deactivateInputField();
    focusedField() = this;
    m_focused = true;
    m_caret = utf8::length(m_text);
}

void InputField::deactivateInputField() {
    if (!m_focused) return;
    // Cleared before onEndEdit is raised, so a handler that deactivates the field again returns at
    // once and the event is not repeated.
    m_focused = false;
    if (focusedField().tryGet() == this) focusedField() = nullptr;
    onEndEdit.raise(m_text);
}

void InputField::insert(std::string_view typed) {
    if (!m_focused) return;
    std::string accepted;
    for (char32_t codePoint : utf8::decode(typed))
        if (codePoint != U'\n' && codePoint != U'\r') accepted += utf8::encode(codePoint);
    std::size_t room = accepted.empty() ? 0 : utf8::length(accepted);
    // The inner min keeps the unsigned subtraction from wrapping when the text is already over the
    // limit. With a limit of 10 and 8 characters present, 2 of 5 typed ones fit.
    if (m_characterLimit > 0)
        room = std::min(room, m_characterLimit - std::min(m_characterLimit, utf8::length(m_text)));
    if (room == 0) return;
    accepted = utf8::prefix(accepted, room);
    m_text = utf8::insert(m_text, m_caret, accepted);
    m_caret += room;
    changed();
}

void InputField::backspace() {
    if (!m_focused || m_caret == 0) return;
    m_text = utf8::erase(m_text, m_caret - 1, 1);
    --m_caret;
    changed();
}

void InputField::moveCaret(int characters) {
    const auto length = static_cast<long>(utf8::length(m_text));
    // Signed arithmetic lets a move past the start stop at 0: caret 2 moved by -5 gives 0.
    m_caret = static_cast<std::size_t>(std::clamp(static_cast<long>(m_caret) + characters, 0L, length));
}

void InputField::onPointerUp(const PointerEvent& event) {
    if (event.over) activateInputField();
}

UiRect InputField::caretRect() const {
    const Text* label = m_label.tryGet();
    if (!m_focused || !label) return {};
    const UiRect drawn = label->drawnRect();
    const std::size_t length = utf8::length(m_text);
    // The caret sits at its share of the drawn width, which is exact at the ends and close enough between.
    const float share = length == 0 ? 0.0f : static_cast<float>(m_caret) / static_cast<float>(length);
    // The minimum of 2 holds up to font size 25; above that the caret widens with the text.
    const float width = std::max(2.0f, label->fontSize() * 0.08f);
    // Caret 3 of 12 in a drawn width of 80 lies 20 from the left edge.
    return {{drawn.min.x + drawn.size.x * share, drawn.min.y}, {width, drawn.size.y}};
}

void InputField::changed() {
    refreshLabels();
    onValueChanged.raise(m_text);
}

void InputField::refreshLabels() {
    if (auto* label = m_label.tryGet()) {
        label->setText(m_text);
        label->setSupportRichText(false);
        label->setWrap(false);
    }
    // The placeholder's whole object is switched, so it shows only while the text is empty.
    if (auto* placeholder = m_placeholder.tryGet()) placeholder->object().setActive(m_text.empty());
}

} // namespace korvel

/*
 * Turns pointer events into button and hold events. A press starts only on a usable control, and
 * its flags last until release or deactivation. Button follows whether the pointer is still over
 * it; PressArea tracks only the hold.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Canvas.h"

namespace korvel {

void Button::setInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) m_pressed = false;
}

bool Button::isInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::interactableAt(object());
}

void Button::click() {
    if (isInteractable()) onClick.raise();
}

void Button::onPointerDown(const PointerEvent& event) {
    if (!isInteractable()) return;
    m_pressed = true;
    m_over = event.over;
    onPress.raise();
}

void Button::onPointerMove(const PointerEvent& event) {
    m_over = event.over;
}

void Button::onPointerUp(const PointerEvent& event) {
    // Copied and cleared before any handler runs, so isPressed() is already false inside
    // onRelease. That event comes first, and click() then checks usability again.
    const bool pressed = m_pressed;
    const bool clicked = m_pressed && event.over;
    m_pressed = false;
    m_over = false;
    if (pressed) onRelease.raise();
    if (clicked) click();
}

void Button::onDeactivate() {
    m_pressed = false;
    m_over = false;
}

void PressArea::onPointerDown(const PointerEvent& event) {
    if (!isActiveAndEnabled() || !CanvasGroup::interactableAt(object())) return;
    m_held = true;
    onDown.raise(event);
}

void PressArea::onPointerUp(const PointerEvent& event) {
    // Ends only a press that was accepted, so onUp never comes without onDown.
    if (!m_held) return;
    m_held = false;
    onUp.raise(event);
}

void PressArea::onDeactivate() {
    m_held = false;
}

} // namespace korvel

/*
 * Turns pointer positions into a stick vector of length at most 1 and moves the handle to match.
 * Presses and moves share one conversion, while release and deactivation both put the vector and
 * handle back to zero. Snapping is applied only when a direction is read, so the stored vector
 * stays unsnapped.
 */
#include "platform/ui/Joystick.h"

#include <cmath>

namespace korvel {

float Joystick::snapped(float value, bool snap) const {
    if (!snap) return value;
    if (std::abs(value) < m_deadZone) return 0;
    return value > 0 ? 1.0f : -1.0f;
}

glm::vec2 Joystick::direction() const {
    return {snapped(m_raw.x, m_snapX), snapped(m_raw.y, m_snapY)};
}

void Joystick::onPointerDown(const PointerEvent& event) {
    if (!isActiveAndEnabled()) return;
    m_held = true;
    follow(event.position);
}

void Joystick::onPointerMove(const PointerEvent& event) {
    if (m_held) follow(event.position);
}

void Joystick::onPointerUp(const PointerEvent& /*event*/) {
    release();
}

void Joystick::onDeactivate() {
    release();
}

void Joystick::follow(glm::vec2 canvasPoint) {
    auto frame = RectTransform::frameOf(object());
    if (!frame) return;
    // The point is taken into the joystick's own space, whose origin is the pivot; subtracting the
    // centre makes the middle read zero wherever the pivot lies.
    const glm::vec2 local = apply(glm::inverse(frame->toCanvas), canvasPoint) - frame->rect.center();
    const float range = m_range > 0 ? m_range : frame->rect.width() / 2;
    if (range <= 0) return;
    m_raw = local / range;
    // With a range of 50, a point 80 to the right gives 1.6, cut to 1, so the handle stops at 50.
    if (const float length = glm::length(m_raw); length > 1) m_raw /= length;
    if (auto* handle = m_handle.tryGet()) handle->setAnchoredPosition(m_raw * range);
}

void Joystick::release() {
    m_held = false;
    m_raw = {0, 0};
    if (auto* handle = m_handle.tryGet()) handle->setAnchoredPosition({0, 0});
}

} // namespace korvel

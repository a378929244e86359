/*
 * Moves a content rectangle inside a viewport by dragging, gliding and springing. Drag events
 * shift the content and build up a smoothed velocity; once the drag ends, the tick spends that
 * velocity or pulls an elastic content back. Bounds are measured afresh for each decision, so
 * changes in the content's size are picked up. Positions can also be read and set as fractions of
 * the scrollable room.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/Time.h"

#include <cmath>

namespace korvel {

namespace {

/// The elastic spring's time to close most of an overshoot, in seconds.
constexpr float kElasticity = 0.1f;

/// How far a span must move along one axis to lie in bounds: a short content keeps to the top (or left) edge.
float axisOvershoot(float contentLow, float contentHigh, float viewLow, float viewHigh, bool alignHigh) {
    // A content that fits is pinned to one edge: 0 to 60 in a view of 0 to 100 returns 40 when
    // aligned high, 0 when aligned low.
    if (contentHigh - contentLow <= viewHigh - viewLow)
        return alignHigh ? viewHigh - contentHigh : viewLow - contentLow;
    // A larger content must cover the view. One from 20 to 220 over a view of 0 to 100 leaves a
    // gap below and returns -20.
    if (contentHigh < viewHigh) return viewHigh - contentHigh;
    if (contentLow > viewLow) return viewLow - contentLow;
    return 0;
}

} // namespace

bool ScrollRect::measure(UiRect& content, UiRect& view) const {
    const RectTransform* rect = object().get<RectTransform>();
    const RectTransform* inner = m_content.tryGet();
    if (!rect || !inner) return false;
    view = rect->rect();
    UiRect innerRect;
    UiMatrix toView;
    // The content is laid directly in the viewport's rectangle, so the transform of an object
    // between the two would not be counted.
    inner->place(view, innerRect, toView);
    content = bounds(toView, innerRect);
    return true;
}

glm::vec2 ScrollRect::overshoot() const {
    UiRect content;
    UiRect view;
    if (!measure(content, view)) return {0, 0};
    glm::vec2 delta{0, 0};
    if (m_horizontal) delta.x = axisOvershoot(content.min.x, content.max().x, view.min.x, view.max().x, false);
    if (m_vertical) delta.y = axisOvershoot(content.min.y, content.max().y, view.min.y, view.max().y, true);
    return delta;
}

void ScrollRect::moveContent(glm::vec2 delta) {
    if (!m_horizontal) delta.x = 0;
    if (!m_vertical) delta.y = 0;
    if (auto* inner = m_content.tryGet()) inner->setAnchoredPosition(inner->anchoredPosition() + delta);
    if (m_movement == Movement::Clamped) {
        // Measured after the move, so it is exactly the excess to take back. Only the axis that
        // hit an end loses its speed; the other glides on.
        const glm::vec2 back = overshoot();
        if (auto* inner = m_content.tryGet()) inner->setAnchoredPosition(inner->anchoredPosition() + back);
        if (back.x != 0) m_velocity.x = 0;
        if (back.y != 0) m_velocity.y = 0;
    }
}

void ScrollRect::tick(float seconds) {
    if (!m_content.tryGet() || seconds <= 0) return;
    // The content may have changed size since the last frame.
    if (m_movement == Movement::Clamped) moveContent({0, 0});
    if (!m_dragging) {
        if (m_movement == Movement::Elastic) {
            const glm::vec2 back = overshoot();
            if (back != glm::vec2(0)) {
                m_velocity = {0, 0};
                // An exponential share makes the spring independent of the frame rate: after 0.1
                // seconds about 5% of the overshoot is left, however many ticks that took.
                const float share = 1 - std::exp(-seconds / kElasticity * 3);
                // The last half unit is closed in one step, as shares alone would only approach
                // the bound.
                moveContent(std::abs(back.x) + std::abs(back.y) < 0.5f ? back : back * share);
                return;
            }
        }
        if (!m_inertia) m_velocity = {0, 0};
        if (m_velocity != glm::vec2(0)) {
            moveContent(m_velocity * seconds);
            // The rate is per second, so it is raised to the tick's length: two ticks of half a
            // second slow the glide as much as one of a full second.
            m_velocity *= std::pow(kDecelerationRate, seconds);
            if (glm::length(m_velocity) < kStopSpeed) m_velocity = {0, 0};
        }
    }
}

void ScrollRect::onBeginDrag(const PointerEvent& /*event*/) {
    m_dragging = true;
    // Taking hold of a gliding content stops it, and old speed does not leak into the new drag.
    m_velocity = {0, 0};
}

void ScrollRect::onDrag(const PointerEvent& event) {
    if (!m_dragging) return;
    glm::vec2 delta = event.delta;
    // Past the ends of an elastic view the content follows the finger at half pace.
    if (m_movement == Movement::Elastic && overshoot() != glm::vec2(0)) delta *= 0.5f;
    moveContent(delta);
    const float seconds = Time::unscaledDeltaTime();
    // A frame of zero length would divide by zero, so it leaves the velocity as it was.
    if (seconds > 0) {
        const glm::vec2 speed = delta / seconds;
        // Averages with the earlier value to smooth uneven frames: from rest, two frames at 100
        // give 50, then 75.
        m_velocity = glm::mix(m_velocity, speed, 0.5f);
    }
    // The delta here still holds the locked axis, as moveContent clears only its own copy.
    if (!m_horizontal) m_velocity.x = 0;
    if (!m_vertical) m_velocity.y = 0;
}

void ScrollRect::onEndDrag(const PointerEvent& /*event*/) {
    // The velocity is kept, since the next tick glides with it.
    m_dragging = false;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    UiRect content;
    UiRect view;
    if (!measure(content, view)) return {0, 0};
    const glm::vec2 room = content.size - view.size;
    // Without room to scroll an axis reports left or top, the edges a short content keeps to.
    glm::vec2 position{0, 1};
    if (room.x > 0) position.x = (view.min.x - content.min.x) / room.x;
    // A content 300 tall in a view of 100 has 200 of room; with its low edge 50 below the view's
    // it reads 0.25.
    if (room.y > 0) position.y = (view.min.y - content.min.y) / room.y;
    return glm::clamp(position, glm::vec2(0), glm::vec2(1));
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
    UiRect content;
    UiRect view;
    auto* inner = m_content.tryGet();
    if (!inner || !measure(content, view)) return;
    const glm::vec2 room = glm::max(content.size - view.size, glm::vec2(0));
    // The reverse of the reading: 0.25 of 200 puts the low edge 50 below the view's.
    const glm::vec2 wantedMin = view.min - room * glm::clamp(position, glm::vec2(0), glm::vec2(1));
    glm::vec2 delta = wantedMin - content.min;
    if (!m_horizontal) delta.x = 0;
    if (!m_vertical) delta.y = 0;
    inner->setAnchoredPosition(inner->anchoredPosition() + delta);
    // Otherwise a glide in progress would carry the content away from the place just set.
    m_velocity = {0, 0};
}

} // namespace korvel

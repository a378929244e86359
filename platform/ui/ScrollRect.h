#pragma once
// A scroll view: its own rectangle is the viewport, which clips what lies inside it (taps too), and a dragged
// content child moves within it. Let go, the content glides on and slows down; it never leaves its bounds when
// clamped, and springs back when elastic.

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace korvel {

class ScrollRect final : public Component, public DragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// Content speed left after one second of gliding.
    static constexpr float kDecelerationRate = 0.135f;
    /// Below this speed, in canvas units a second, the glide stops.
    static constexpr float kStopSpeed = 1;

    [[nodiscard]] Handle<RectTransform> content() const { return m_content; }
    void setContent(Handle<RectTransform> content) { m_content = content; }
    [[nodiscard]] bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool on) { m_horizontal = on; }
    [[nodiscard]] bool vertical() const { return m_vertical; }
    void setVertical(bool on) { m_vertical = on; }
    [[nodiscard]] Movement movementType() const { return m_movement; }
    void setMovementType(Movement movement) { m_movement = movement; }
    [[nodiscard]] bool inertia() const { return m_inertia; }
    void setInertia(bool on) { m_inertia = on; }
    [[nodiscard]] glm::vec2 velocity() const { return m_velocity; }
    void setVelocity(glm::vec2 velocity) { m_velocity = velocity; }
    [[nodiscard]] bool isDragging() const { return m_dragging; }
    /// 0 at the bottom (or left) end, 1 at the top (or right) end.
    [[nodiscard]] glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    void stopMovement() { m_velocity = {0, 0}; }

    /// Glides and springs; the UI system calls it once a frame with real seconds.
    void tick(float seconds);

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    /// The content's bounds and the viewport, both in the viewport's own space.
    bool measure(UiRect& content, UiRect& view) const;
    /// How far the content must move to be back in bounds.
    [[nodiscard]] glm::vec2 overshoot() const;
    void moveContent(glm::vec2 delta);

    Handle<RectTransform> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
    Movement m_movement = Movement::Clamped;
    bool m_inertia = true;
    bool m_dragging = false;
    glm::vec2 m_velocity{0};
};

/// Clips what lies inside its object's rectangle, for drawing and for taps.
class RectMask final : public Component {};

} // namespace korvel

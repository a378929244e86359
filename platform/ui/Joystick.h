#pragma once
// An on-screen stick: pressing inside it and sliding gives a direction of length at most 1, and its handle follows
// the finger. An axis that snaps reads -1, 0 or 1, with a dead zone in the middle. Released, it reads zero.

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace korvel {

class Joystick final : public Component, public PressHandler {
public:
    [[nodiscard]] glm::vec2 direction() const;
    [[nodiscard]] float horizontal() const { return direction().x; }
    [[nodiscard]] float vertical() const { return direction().y; }
    /// The unsnapped position of the stick.
    [[nodiscard]] glm::vec2 rawDirection() const { return m_raw; }
    [[nodiscard]] bool isHeld() const { return m_held; }

    [[nodiscard]] bool snapX() const { return m_snapX; }
    void setSnapX(bool snap) { m_snapX = snap; }
    [[nodiscard]] bool snapY() const { return m_snapY; }
    void setSnapY(bool snap) { m_snapY = snap; }
    /// Below this a snapping axis reads 0.
    [[nodiscard]] float deadZone() const { return m_deadZone; }
    void setDeadZone(float deadZone) { m_deadZone = deadZone; }
    /// How far the stick travels, in canvas units; 0 means half the joystick's width.
    void setRange(float range) { m_range = range; }
    void setHandle(Handle<RectTransform> handle) { m_handle = handle; }
    /// The value an axis reads after its snapping.
    [[nodiscard]] float snapped(float value, bool snap) const;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerMove(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    [[nodiscard]] bool keepsPressWhenDragged() const override { return true; }

protected:
    void onDeactivate() override;

private:
    void follow(glm::vec2 canvasPoint);
    void release();

    glm::vec2 m_raw{0};
    bool m_held = false;
    bool m_snapX = false;
    bool m_snapY = false;
    float m_deadZone = 0.2f;
    float m_range = 0;
    Handle<RectTransform> m_handle;
};

} // namespace korvel

#pragma once
// What widgets implement to hear the pointer. The UI system finds, for a press, the nearest press handler at or
// above the topmost hit, and the nearest drag handler above that; a drag that begins cancels the press unless the
// press handler keeps it (a joystick, a hold area).

#include <glm/glm.hpp>

namespace korvel {

struct PointerEvent {
    int pointerId = 0;
    /// Canvas units of the canvas the press began on.
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    /// Whether the topmost hit under the pointer is the handler's object or inside it.
    bool over = false;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerMove(const PointerEvent& /*event*/) {}
    /// Also called, with over false, when a drag takes the pointer away.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    [[nodiscard]] virtual bool keepsPressWhenDragged() const { return false; }
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
};

} // namespace korvel

#pragma once
// A tappable button. It clicks when a press that began on it is released over it. While held it sinks into its
// lip (a darker copy of its image drawn below it) and darkens a little; when it cannot be used it is greyed.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace korvel {

class Button final : public Component, public PressHandler {
public:
    /// How far the face sinks while held, in canvas units.
    static constexpr float kPressDepth = 6;

    Event<> onClick;
    /// A press beginning on it, and the end of that press wherever the pointer is then: for buttons that also act
    /// while held.
    Event<> onPress;
    Event<> onRelease;

    [[nodiscard]] bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    /// Interactable, enabled and not inside a group that disables it.
    [[nodiscard]] bool isInteractable() const;
    /// Held down with the pointer over it.
    [[nodiscard]] bool isPressed() const { return m_pressed && m_over; }
    /// The lip below the face, in canvas units; 0 for none.
    [[nodiscard]] float lipHeight() const { return m_lipHeight; }
    void setLipHeight(float height) { m_lipHeight = height; }
    /// What the lip multiplies the face's colour by.
    [[nodiscard]] float lipShade() const { return m_lipShade; }
    void setLipShade(float shade) { m_lipShade = shade; }
    /// Clicks it as a tap would, when it can be used.
    void click();

    void onPointerDown(const PointerEvent& event) override;
    void onPointerMove(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

protected:
    void onDeactivate() override;

private:
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_over = false;
    float m_lipHeight = 0;
    float m_lipShade = 0.7f;
};

/// An area that reports the pointer going down and up on it (hold-to-act controls). It keeps the press when the
/// finger slides.
class PressArea final : public Component, public PressHandler {
public:
    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onUp;

    [[nodiscard]] bool isHeld() const { return m_held; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    [[nodiscard]] bool keepsPressWhenDragged() const override { return true; }

protected:
    void onDeactivate() override;

private:
    bool m_held = false;
};

} // namespace korvel

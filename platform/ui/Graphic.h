#pragma once
// Base of what a canvas draws (images and texts): a colour and whether it takes taps.

#include "platform/scene/Component.h"
#include "platform/ui/UiDrawList.h"

namespace korvel {

class RectTransform;

/// Where a graphic is drawn this time: its frame, the clip it lies in and the alpha of its groups.
struct PaintContext {
    UiRect rect;
    UiMatrix toCanvas{1.0f};
    glm::vec4 clip{-1e9f, -1e9f, 2e9f, 2e9f};
    float alpha = 1;
    /// Pixels per canvas unit, so text is rasterised sharp.
    float pixelsPerUnit = 1;
    /// Multiplies the colour (a pressed or disabled button's tint).
    Color tint{1};
};

class Graphic : public Component {
public:
    [[nodiscard]] Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    [[nodiscard]] float alpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = alpha; }
    /// Whether it takes taps. A fully transparent graphic still does, so an invisible panel blocks what is under it.
    [[nodiscard]] bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool target) { m_raycastTarget = target; }

    /// Adds its quads.
    virtual void paint(std::vector<UiQuad>& out, const PaintContext& context) = 0;

protected:
    explicit Graphic(bool raycastTarget) : m_raycastTarget(raycastTarget) {}

    /// A quad of its frame's space mapped to the canvas.
    static UiQuad mapped(const PaintContext& context, const std::array<glm::vec2, 4>& corners,
                         const std::array<glm::vec2, 4>& uvs, Color tint, const UiTexture& texture);

private:
    Color m_color{1, 1, 1, 1};
    bool m_raycastTarget;
};

} // namespace korvel

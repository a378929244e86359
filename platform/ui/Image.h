#pragma once
// A tinted picture in its rectangle: a sprite (or plain colour), stretched, nine-sliced, or filled linearly or
// radially by fillAmount. Without a sprite the corners can be rounded, which is how cards and buttons get their shape.

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace korvel {

class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    Image() : Graphic(true) {}

    [[nodiscard]] const SpritePtr& sprite() const { return m_sprite; }
    void setSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    [[nodiscard]] Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    [[nodiscard]] FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod method) { m_fillMethod = method; }
    [[nodiscard]] FillOrigin fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(FillOrigin origin) { m_fillOrigin = origin; }
    [[nodiscard]] bool fillClockwise() const { return m_fillClockwise; }
    void setFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    /// 0 to 1; values outside are clamped, and reading gives the clamped value.
    [[nodiscard]] float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);
    /// Rounds the corners of a plain image, in canvas units (at most half the shorter side).
    [[nodiscard]] float cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(float radius) { m_cornerRadius = std::max(0.0f, radius); }
    /// Sizes the rectangle to the sprite's native size.
    void setNativeSize();

    void paint(std::vector<UiQuad>& out, const PaintContext& context) override;

private:
    SpritePtr m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    FillOrigin m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1;
    float m_cornerRadius = 0;
};

} // namespace korvel

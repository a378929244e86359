#pragma once
// The sun: a directional light shining along its object's +Z. The first active, enabled one lights the world.

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace korvel {

class Light final : public Component {
public:
    ~Light() override;

    /// The light that shines, or null: the world is then lit by the ambient alone.
    static Light* sun();

    [[nodiscard]] Color color() const { return m_colour; }
    void setColor(Color colour) { m_colour = colour; }
    [[nodiscard]] float intensity() const { return m_intensity; }
    void setIntensity(float intensity) { m_intensity = intensity; }
    [[nodiscard]] bool shadows() const { return m_shadows; }
    void setShadows(bool shadows) { m_shadows = shadows; }
    /// 0: shadows do not darken at all; 1: a shadow is as dark as the shaded side.
    [[nodiscard]] float shadowStrength() const { return m_shadowStrength; }
    void setShadowStrength(float strength) { m_shadowStrength = strength; }
    /// Towards the light, in world space.
    [[nodiscard]] glm::vec3 towardsLight() const { return -transform().forward(); }

protected:
    void onActivate() override;
    void onDeactivate() override;

private:
    Color m_colour{1.0f, 0.95f, 0.84f, 1};
    float m_intensity = 1;
    bool m_shadows = true;
    float m_shadowStrength = 0.8f;
};

} // namespace korvel

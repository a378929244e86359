#pragma once
// A view of the world. Every active, enabled camera draws, in order of depth, into its part of the screen.
// Left-handed: the camera looks along its +Z with +Y up.

#include "platform/render/Color.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvel {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

class Camera final : public Component {
public:
    enum class Clear { Sky, SolidColor, DepthOnly, Nothing };

    ~Camera() override;

    /// The first active, enabled camera tagged "MainCamera", or null.
    static Camera* main();
    /// Active, enabled cameras from the lowest depth up; cameras of equal depth in activation order.
    static std::vector<Camera*> allByDepth();

    [[nodiscard]] bool orthographic() const { return m_orthographic; }
    void setOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Vertical, in degrees.
    [[nodiscard]] float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees) { m_fieldOfView = degrees; }
    /// Half the height of the view, in world units, when orthographic.
    [[nodiscard]] float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size) { m_orthographicSize = size; }
    [[nodiscard]] float nearClip() const { return m_near; }
    [[nodiscard]] float farClip() const { return m_far; }
    void setClipPlanes(float nearClip, float farClip);
    [[nodiscard]] Clear clear() const { return m_clear; }
    void setClear(Clear clear) { m_clear = clear; }
    [[nodiscard]] Color backgroundColor() const { return m_background; }
    void setBackgroundColor(Color colour) { m_background = colour; }
    [[nodiscard]] float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }
    /// The part of the screen drawn into: x, y, width, height from 0 to 1, from the bottom left.
    [[nodiscard]] glm::vec4 viewport() const { return m_viewport; }
    void setViewport(glm::vec4 rect) { m_viewport = rect; }
    /// Which object layers it draws: bit n for layer n.
    [[nodiscard]] std::uint32_t cullingMask() const { return m_cullingMask; }
    void setCullingMask(std::uint32_t mask) { m_cullingMask = mask; }

    /// The object this camera keeps in sight, its middle `offset` above its place and `radius` round it: opaque
    /// things close to the camera that lie across the lines to it are left out of the view, so that a post or a
    /// deck's edge that the camera passes by never fills the frame. An empty handle, the default, ends it.
    void keepInSight(Handle<Object> subject, glm::vec3 offset = glm::vec3(0), float radius = 0);
    [[nodiscard]] const Object* subjectInSight() const { return m_subject.tryGet(); }
    /// Where the opaque things that are left out lie: on the lines from the camera to the subject's middle and to
    /// four points of its outline as the camera sees it (above, below and to either side), each no further than
    /// kSightReach from the camera and no nearer than kSightSpared to the subject, so that what stands by the subject
    /// (what it is about to meet) stays in view.
    struct Sight {
        glm::vec3 from{0};
        std::array<glm::vec3, 5> to{};
        Bounds around; // of all the lines
        const Object* subject = nullptr;
    };
    static constexpr float kSightReach = 6;
    static constexpr float kSightSpared = 2.5f;
    /// Nothing when it keeps nothing in sight, or its subject is too close for anything to be left out.
    [[nodiscard]] std::optional<Sight> sight() const;

    [[nodiscard]] glm::mat4 viewMatrix() const;
    /// For a viewport of that width over height.
    [[nodiscard]] glm::mat4 projectionMatrix(float aspect) const;
    /// Screen points are in pixels from the bottom left of a screen of that size; z is the distance along the view.
    [[nodiscard]] glm::vec3 worldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;
    [[nodiscard]] Ray screenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const;

protected:
    void onActivate() override;
    void onDeactivate() override;

private:
    [[nodiscard]] float aspectFor(glm::vec2 screenSize) const;

    bool m_orthographic = false;
    float m_fieldOfView = 60;
    float m_orthographicSize = 5;
    float m_near = 0.3f;
    float m_far = 1000;
    Clear m_clear = Clear::Sky;
    Color m_background{0.19f, 0.3f, 0.47f, 1};
    float m_depth = 0;
    glm::vec4 m_viewport{0, 0, 1, 1};
    std::uint32_t m_cullingMask = ~0u;
    Handle<Object> m_subject;
    glm::vec3 m_subjectOffset{0};
    float m_subjectRadius = 0;
};

} // namespace korvel

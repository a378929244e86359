/*
 * Finds the cameras to draw with and does their geometry: view and projection matrices, conversion
 * between world and screen, and the lines along which a subject is kept in sight. Active cameras
 * are found through a registry that they join and leave. Both screen conversions share the same
 * matrices and viewport, so a change to one must be matched in the other.
 */
#include "platform/render/Camera.h"

#include "platform/render/Registry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>

namespace korvel {

Camera* Camera::main() {
    for (Camera* camera : Registry<Camera>::all())
        if (camera->enabled() && camera->object().compareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allByDepth() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Registry<Camera>::all())
        if (camera->enabled()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

void Camera::setClipPlanes(float nearClip, float farClip) {
    // Written as a negated condition so that NaN is refused too, as any comparison with it is
    // false.
    if (!(nearClip > 0 && farClip > nearClip)) throw std::invalid_argument("clip planes need 0 < near < far");
    m_near = nearClip;
    m_far = farClip;
}

void Camera::keepInSight(Handle<Object> subject, glm::vec3 offset, float radius) {
    m_subject = subject;
    m_subjectOffset = offset;
    m_subjectRadius = radius;
}

std::optional<Camera::Sight> Camera::sight() const {
    const Object* subject = m_subject.tryGet();
    if (!subject) return std::nullopt;
    const Transform& pose = transform();
    Sight sight{.from = pose.position(), .around = {pose.position(), pose.position()}, .subject = subject};
    const glm::vec3 middle = subject->transform().position() + m_subjectOffset;
    const glm::vec3 up = pose.up() * m_subjectRadius, right = pose.right() * m_subjectRadius;
    const std::array<glm::vec3, 5> targets{middle, middle + up, middle - up, middle + right, middle - right};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const glm::vec3 along = targets[i] - sight.from;
        // At 10 units the line is cut to 6, at 5 units to 2.5, and at 2 units it falls below zero.
        const float length = std::min(glm::length(along) - kSightSpared, kSightReach);
        // One target that is too close gives up the whole result. This also keeps a zero length
        // out of the division below.
        if (length <= 0) return std::nullopt;
        sight.to[i] = sight.from + along * (length / glm::length(along));
        sight.around = {glm::min(sight.around.min, sight.to[i]), glm::max(sight.around.max, sight.to[i])};
    }
    return sight;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& pose = transform();
    // Moves the world so that the camera is at the origin, then undoes its rotation. The object's
    // scale plays no part.
    return glm::mat4_cast(glm::inverse(pose.rotation())) * glm::translate(glm::mat4(1), -pose.position());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    if (m_orthographic) {
        const float h = m_orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, m_near, m_far);
    }
    return glm::perspectiveLH_NO(glm::radians(m_fieldOfView), aspect, m_near, m_far);
}

float Camera::aspectFor(glm::vec2 screenSize) const {
    const glm::vec2 size = screenSize * glm::vec2(m_viewport.z, m_viewport.w);
    return size.y > 0 ? size.x / size.y : 1.0f;
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = projectionMatrix(aspectFor(screenSize)) * view;
    const glm::vec2 ndc = clip.w != 0 ? glm::vec2(clip) / clip.w : glm::vec2(0);
    const glm::vec2 origin = glm::vec2(m_viewport.x, m_viewport.y) * screenSize;
    const glm::vec2 size = glm::vec2(m_viewport.z, m_viewport.w) * screenSize;
    // Maps -1..1 to the viewport's pixels: on an 800 pixel wide screen, a viewport with x 0.5 and
    // width 0.5 puts the centre at 400 + 0.5 * 400 = 600. A negative z means the point is behind
    // the camera.
    return {origin + (ndc * 0.5f + 0.5f) * size, view.z};
}

Ray Camera::screenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const {
    const glm::vec2 origin = glm::vec2(m_viewport.x, m_viewport.y) * screenSize;
    const glm::vec2 size = glm::vec2(m_viewport.z, m_viewport.w) * screenSize;
    const glm::vec2 ndc = (screenPoint - origin) / glm::max(size, glm::vec2(1)) * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(projectionMatrix(aspectFor(screenSize)) * viewMatrix());
    // Takes the pixel back to the near plane (depth -1) and the far plane (depth 1) and joins the
    // two. This serves both projections: orthographic rays come out parallel, perspective ones
    // spread. The ray starts on the near plane, not at the camera.
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

Camera::~Camera() {
    // Leaves here as well, so that the registry keeps no pointer to a camera destroyed without
    // being deactivated.
    Registry<Camera>::leave(*this);
}

void Camera::onActivate() {
    Registry<Camera>::join(*this);
}
void Camera::onDeactivate() {
    Registry<Camera>::leave(*this);
}

} // namespace korvel

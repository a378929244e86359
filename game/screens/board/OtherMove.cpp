/*
 * Drives a car along x at a constant speed and puts it back at the far edge when it leaves. Each
 * activation returns it to the place it was created at, sets the 17-unit limit again and clears a
 * stop caused by a collision.
 */
#include "game/screens/board/OtherMove.h"

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace velmora {

using namespace korvel;

void OtherMove::onCreate() {
    m_StartPos = transform().position();
    if (!boxCollider) boxCollider = object().get<BoxCollider>();
    for (auto* renderer : object().getAllInChildren<MeshRenderer>(true)) meshRenderers.emplace_back(renderer);
}

void OtherMove::onActivate() {
    transform().setPosition(m_StartPos);
    m_ScreenHalfWidthInWorldInit = kWrapLimit;
    m_vectorMove = m_isRight ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
    isMove = true;
    if (auto* box = boxCollider.tryGet()) box->setTrigger(true);
}

void OtherMove::onUpdate() {
    if (!isMove) return;
    glm::vec3 at = transform().position() + m_vectorMove * m_speed * Time::deltaTime();
    // The overshoot is dropped: 17.05 becomes exactly -17, which is not below the limit, so the
    // car does not jump back in the next frame.
    if (at.x < -m_ScreenHalfWidthInWorldInit)
        at.x = m_ScreenHalfWidthInWorldInit;
    else if (at.x > m_ScreenHalfWidthInWorldInit)
        at.x = -m_ScreenHalfWidthInWorldInit;
    transform().setPosition(at);
}

// Kept as it plays: cars that touch stay where they are for the rest of the visit.
void OtherMove::onTriggerEnter(Collider& other) {
    if (other.object().get<OtherMove>()) isMove = false;
}

void OtherMove::GetSizeScreenCamera() {
    const auto* camera = Camera::main();
    if (!camera) return;
    // Assumes a 16:9 view: a scale of 2 and an orthographic size of 9 give 1 + 16 = 17.
    m_ScreenHalfWidthInWorldInit = transform().localScale().x / 2 + camera->orthographicSize() * 16.0f / 9.0f;
}

} // namespace velmora

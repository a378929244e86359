/*
 * Lets a step rest, sink and return to the pool: each activation starts a routine that sets the
 * target and then the flag that onUpdate waits for.
 */
#include "game/run/MoneyJump.h"

#include "game/run/LoadMap.h"
#include "platform/core/Time.h"

namespace velmora {

using namespace korvel;

namespace {
constexpr float kRestSeconds = 0.3f;
constexpr float kSinkSeconds = 0.2f;
constexpr float kSinkDepth = 3;
} // namespace

void MoneyJump::onActivate() {
    m_IsFalling = false;
    start(restThenSink());
}

Routine MoneyJump::restThenSink() {
    co_await seconds(kRestSeconds);
    m_sinkTo = transform().position() + glm::vec3(0, -kSinkDepth, 0);
    m_IsFalling = true;
    co_await seconds(kSinkSeconds);
    LoadMap::despawn(object());
}

void MoneyJump::onUpdate() {
    if (!m_IsFalling) return;
    glm::vec3 at = transform().position();
    // At the default speed, 0.2 s of sinking covers about 0.6 of the 3 units.
    at.y = std::max(m_sinkTo.y, at.y - m_Speed * Time::deltaTime());
    transform().setPosition(at);
}

} // namespace velmora

#include "game/run/track/SwitchRoad.h"

#include "game/run/AudioManager.h"
#include "platform/animation/TransformTweens.h"

namespace velmora {

using namespace korvel;

void SwitchRoad::onCreate() {
    if (auto* press = m_SwitchRoad.tryGet()) m_StartPosSwitch = press->transform().localPosition();
    if (auto* wall = m_Wall.tryGet()) m_StartPosWall = wall->transform().localPosition();
}

void SwitchRoad::onActivate() {
    // A switch despawned while its wall sank stands whole when it is reused.
    m_press.kill();
    m_sink.kill();
    if (auto* press = m_SwitchRoad.tryGet()) press->transform().setLocalPosition(m_StartPosSwitch);
    if (auto* wall = m_Wall.tryGet()) wall->transform().setLocalPosition(m_StartPosWall);
}

void SwitchRoad::TurnOfWall() {
    AudioManager::playOneShot("Button", 1);
    if (auto* press = m_SwitchRoad.tryGet()) m_press = tweenLocalMove(*press, {0, -0.2f, 0}, kPressSeconds);
    auto* wall = m_Wall.tryGet();
    if (!wall) return;
    // Measured from where the wall stands at rest, so a second touch never lifts a sunk wall back up.
    const Object* parent = wall->parent().tryGet();
    const glm::vec3 rest = parent ? parent->transform().transformPoint(m_StartPosWall) : m_StartPosWall;
    m_sink = tweenMove(*wall, rest - glm::vec3(0, kSinkPerHeight * m_StartPosWall.y, 0), kSinkSeconds);
}

} // namespace velmora

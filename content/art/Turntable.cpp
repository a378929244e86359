/*
 * Scales the turn by the frame's time, so the speed in degrees per second does not depend on the
 * frame rate.
 */
#include "content/art/Turntable.h"

#include "platform/core/Time.h"

namespace velmora {

void Turntable::onUpdate() {
    transform().rotate(m_axis * (m_rate * korvel::Time::deltaTime()));
}

} // namespace velmora

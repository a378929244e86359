#include "game/run/RunnerMode.h"

namespace velmora {

bool RunnerMode::request(Change change) {
    switch (change) {
    case Change::Reset: *this = RunnerMode(); return true;
    case Change::Press:
    case Change::PressWithNotes:
        // On the ramp the finish drives the jump, and a locked runner ignores the control.
        if (m_onRamp || m_locked) return false;
        m_running = true;
        if (change == Change::PressWithNotes) {
            m_jumping = true;
            m_bouncing = false;
        }
        return true;
    case Change::Release:
        if (m_onRamp || m_locked) return false;
        m_jumping = false;
        return true;
    case Change::NotesRanOut:
        if (!m_running || !m_jumping) return false;
        m_jumping = false;
        return true;
    case Change::BoxBounce:
        m_bouncing = true;
        m_jumping = false;
        return true;
    case Change::BounceFalling: m_bouncing = false; return true;
    case Change::SlideStart:
    case Change::ReactionStart:
        m_running = false;
        m_jumping = true;
        m_locked = true;
        return true;
    case Change::SlideEnd:
        m_jumping = false;
        if (m_dead) return false;
        m_running = true;
        m_locked = false;
        return true;
    case Change::Settle: m_jumping = false; return true;
    case Change::ReactionEnd:
        // A reaction never sets a dead runner going again.
        if (m_dead) return false;
        m_running = true;
        m_locked = false;
        return true;
    case Change::Die:
        if (m_dead) return false;
        m_dead = true;
        m_running = false;
        m_locked = true;
        return true;
    case Change::Continue:
        // A death in the air or in a money jump leaves flags behind; the runner starts over standing.
        m_dead = false;
        m_locked = false;
        m_jumping = false;
        m_bouncing = false;
        return true;
    case Change::FinishRoad:
        m_jumping = true;
        m_onRamp = true;
        return true;
    case Change::Stop:
    case Change::Land: m_running = false; return true;
    case Change::FinishWalk: m_walking = true; return true;
    case Change::MeetPartner:
        if (m_metPartner) return false;
        m_metPartner = true;
        return true;
    case Change::EndWalk: m_walking = false; return true;
    }
    return false;
}

} // namespace velmora

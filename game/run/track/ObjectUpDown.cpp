/*
 * Counts down between moves and flips posTarget before each one, so the {0, 1, 0} set by Init
 * makes the first move go down.
 */
#include "game/run/track/ObjectUpDown.h"

#include "platform/animation/TransformTweens.h"
#include "platform/core/Time.h"

namespace velmora {

using namespace korvel;

void ObjectUpDown::Init() {
    move.kill();
    transform().setLocalPosition(originalPos);
    posTarget = {0, 1, 0};
    m_TimeDelay = kSecondsBetweenMoves;
}

void ObjectUpDown::onUpdate() {
    if (m_TimeDelay <= 0) return;
    m_TimeDelay -= Time::deltaTime();
    if (m_TimeDelay > 0) return;
    posTarget = -posTarget;
    // The wait runs from the move's start, so a 0.5 s move fits inside the 1.2 s.
    m_TimeDelay = kSecondsBetweenMoves;
    move = tweenMove(object(), transform().position() + posTarget, kMoveSeconds);
}

} // namespace velmora

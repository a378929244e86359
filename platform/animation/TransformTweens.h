#pragma once
// Tweens of a scene object's pose. Each lives as long as its target object and reads its start when its delay ends.

#include "platform/animation/Tween.h"

#include <glm/glm.hpp>
#include <vector>

namespace korvel {

class Object;

/// How a rotation tween turns: the shortest way to the end orientation, or through the Euler angles as given, so
/// that an end of (0, 0, -360) makes a full turn.
enum class RotateMode { Shortest, Beyond360 };
/// Whether a look-at tween may pitch and roll, or turns about the vertical axis only.
enum class LookAxes { All, YawOnly };

Tween tweenMove(Object& target, glm::vec3 to, float seconds);
Tween tweenLocalMove(Object& target, glm::vec3 to, float seconds);
/// To Euler angles in degrees.
Tween tweenRotate(Object& target, glm::vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween tweenLocalRotate(Object& target, glm::vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
/// Turns +Z towards a world point, the shortest way.
Tween tweenLookAt(Object& target, glm::vec3 point, float seconds, LookAxes axes = LookAxes::All);
Tween tweenScale(Object& target, glm::vec3 to, float seconds);
Tween tweenScale(Object& target, float to, float seconds);
/// Along straight lines from the start through each point in turn, at a constant speed over the whole time (before
/// the ease). onWaypoint hears the index of each point as it is reached.
Tween tweenPath(Object& target, std::vector<glm::vec3> points, float seconds);
Tween tweenLocalPath(Object& target, std::vector<glm::vec3> points, float seconds);
/// To a world point in `jumps` hops that rise `power` above the straight line between start and end.
Tween tweenJump(Object& target, glm::vec3 to, float power, int jumps, float seconds);
/// Shakes the scale by up to `strength` on each axis, `vibrato` times a second; `randomness` in degrees (0 to 180)
/// is how far each kick may turn from the one before. Ends on the start scale. Ignores the ease.
Tween tweenShakeScale(Object& target, float seconds, glm::vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween tweenShakeScale(Object& target, float seconds, float strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
/// Kicks the scale by `punch` and springs back `vibrato` times, overshooting by `elasticity` (0 to 1) of each swing.
/// Ends on the start scale. Ignores the ease.
Tween tweenPunchScale(Object& target, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

} // namespace korvel

/*
 * Builds a driver for each kind of transform tween and hands it to the running Tweens system under
 * the target's ownership. Moves and scales go through getter and setter pairs, rotations through a
 * driver of their own or through Euler angles, and paths, jumps, shakes and punches through their
 * drivers. Getters and drivers hold plain references to the target, so none of them may be called
 * once it is gone.
 */
#include "platform/animation/TransformTweens.h"

#include "platform/animation/PathDriver.h"
#include "platform/animation/Tweens.h"
#include "platform/animation/ValueDriver.h"
#include "platform/animation/WobbleDrivers.h"
#include "platform/scene/Object.h"

#include <glm/gtc/quaternion.hpp>

namespace korvel {
namespace {

using Vec3Get = std::function<glm::vec3()>;
using Vec3Set = std::function<void(const glm::vec3&)>;

// The position is read when the getter is called, not when the tween is made.
Vec3Get positionOf(Object& o) {
    return [&o] { return o.transform().position(); };
}
Vec3Set setPosition(Object& o) {
    return [&o](const glm::vec3& v) { o.transform().setPosition(v); };
}
Vec3Get localPositionOf(Object& o) {
    return [&o] { return o.transform().localPosition(); };
}
Vec3Set setLocalPosition(Object& o) {
    return [&o](const glm::vec3& v) { o.transform().setLocalPosition(v); };
}
// Scale tweens work on the local scale.
Vec3Get scaleOf(Object& o) {
    return [&o] { return o.transform().localScale(); };
}
Vec3Set setScale(Object& o) {
    return [&o](const glm::vec3& v) { o.transform().setLocalScale(v); };
}

Tween start(Object& target, float seconds, std::unique_ptr<TweenDriver> driver) {
    return Tweens::current().add(Owner(target), seconds, std::move(driver));
}

// T is deduced through the std::function types, so callers pass Vec3Get and Vec3Set objects; a
// bare lambda would not match.
template <class T>
Tween startValue(Object& target, float seconds, std::function<T()> get, std::function<void(const T&)> set, T to) {
    return start(target, seconds, std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), to));
}

/// Turns the shortest way from the rotation at the start to one chosen then.
class RotationDriver final : public TweenDriver {
public:
    using End = std::function<glm::quat(glm::quat start, bool relative)>;
    RotationDriver(Object& target, bool local, End end) : m_target(target), m_local(local), m_end(std::move(end)) {}

    void begin(bool relative) override {
        m_start = m_local ? m_target.transform().localRotation() : m_target.transform().rotation();
        // The end is worked out here rather than at construction, so a tween that begins later
        // turns from wherever the object is by then.
        m_finish = m_end(m_start, relative);
    }
    void apply(float eased, float, std::vector<int>&) override {
        // slerp negates one end if the two lie more than a half turn apart, which glm::mix on
        // quaternions does not do. An eased share beyond 1 carries the turn past its end.
        const glm::quat at = glm::normalize(glm::slerp(m_start, m_finish, eased));
        if (m_local)
            m_target.transform().setLocalRotation(at);
        else
            m_target.transform().setRotation(at);
    }

private:
    Object& m_target;
    bool m_local;
    End m_end;
    // The identity rotation, with w first.
    glm::quat m_start{1, 0, 0, 0};
    glm::quat m_finish{1, 0, 0, 0};
};

Tween rotate(Object& target, glm::vec3 degrees, float seconds, RotateMode mode, bool local) {
    auto& transform = target.transform();
    // A turn from 0 to 720 degrees shows the difference: as quaternions both ends are the same
    // rotation and nothing would move, while the angles run through two full turns.
    if (mode == RotateMode::Beyond360) {
        // Through the Euler angles themselves, so that more than a half turn is not cut short.
        Vec3Get get = [&transform, local] { return local ? transform.localEulerAngles() : transform.eulerAngles(); };
        // The transform is captured by reference and must outlive the tween; the flag is copied.
        Vec3Set set = [&transform, local](const glm::vec3& v) {
            local ? transform.setLocalEulerAngles(v) : transform.setEulerAngles(v);
        };
        return startValue(target, seconds, get, set, degrees);
    }
    auto end = [degrees](glm::quat from, bool relative) {
        // A relative turn adds the angles axis by axis to the Euler angles at the start, so a yaw
        // of 80 with 30 more ends at 110. It does not compose two rotations.
        return euler::toQuat(relative ? euler::fromQuat(from) + degrees : degrees);
    };
    return start(target, seconds, std::make_unique<RotationDriver>(target, local, end));
}

} // namespace

Tween tweenMove(Object& target, glm::vec3 to, float seconds) {
    return startValue(target, seconds, positionOf(target), setPosition(target), to);
}

Tween tweenLocalMove(Object& target, glm::vec3 to, float seconds) {
    return startValue(target, seconds, localPositionOf(target), setLocalPosition(target), to);
}

Tween tweenRotate(Object& target, glm::vec3 degrees, float seconds, RotateMode mode) {
    return rotate(target, degrees, seconds, mode, false);
}

Tween tweenLocalRotate(Object& target, glm::vec3 degrees, float seconds, RotateMode mode) {
    return rotate(target, degrees, seconds, mode, true);
}

Tween tweenLookAt(Object& target, glm::vec3 point, float seconds, LookAxes axes) {
    // Runs once, when the tween begins: the direction is fixed then, and later movement of the
    // object does not correct it. The relative flag has no effect, as the point is always a world
    // position.
    auto end = [&target, point, axes](glm::quat from, bool) {
        glm::vec3 direction = point - target.transform().position();
        // Dropping the height keeps the object level: from the origin, a point at (3, 5, 4) gives
        // (3, 0, 4), which normalises to (0.6, 0, 0.8).
        if (axes == LookAxes::YawOnly) direction.y = 0;
        // Normalising a zero vector would give NaN. When the point is within about a millionth of
        // a unit, or straight above or below with YawOnly, the object keeps its rotation.
        if (glm::dot(direction, direction) < 1e-12f) return from;
        // quatLookAtLH points +Z along the direction, which is this engine's forward.
        return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
    };
    // World rotation, to match a direction taken from world positions.
    return start(target, seconds, std::make_unique<RotationDriver>(target, false, end));
}

Tween tweenScale(Object& target, glm::vec3 to, float seconds) {
    return startValue(target, seconds, scaleOf(target), setScale(target), to);
}

Tween tweenScale(Object& target, float to, float seconds) {
    return tweenScale(target, glm::vec3(to), seconds);
}

Tween tweenPath(Object& target, std::vector<glm::vec3> points, float seconds) {
    // The driver puts the object's position at the start in front of the points, so callers leave
    // it out. Giving it as the first point adds a stretch of length 0 and reports index 0 at once.
    return start(target, seconds, std::make_unique<PathDriver>(target, std::move(points), PathDriver::Space::World));
}

Tween tweenLocalPath(Object& target, std::vector<glm::vec3> points, float seconds) {
    return start(target, seconds, std::make_unique<PathDriver>(target, std::move(points), PathDriver::Space::Local));
}

Tween tweenJump(Object& target, glm::vec3 to, float power, int jumps, float seconds) {
    return start(target, seconds,
                 std::make_unique<JumpDriver>(positionOf(target), setPosition(target), to, power, jumps));
}

Tween tweenShakeScale(Object& target, float seconds, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // The length goes to the driver as well as to the tween, so both must get the same seconds.
    const ShakeDriver::Settings settings{seconds, strength, vibrato, randomness, fadeOut};
    // The random source comes from the current engine when the tween is made, not when it begins.
    return start(
        target, seconds,
        std::make_unique<ShakeDriver>(scaleOf(target), setScale(target), settings, Engine::current().random()));
}

Tween tweenShakeScale(Object& target, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    return tweenShakeScale(target, seconds, glm::vec3(strength), vibrato, randomness, fadeOut);
}

Tween tweenPunchScale(Object& target, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
    return start(target, seconds,
                 std::make_unique<PunchDriver>(scaleOf(target), setScale(target), punch, vibrato, elasticity));
}

} // namespace korvel

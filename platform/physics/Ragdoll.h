#pragma once
// Jointed bodies on the bones of a figure. Animated, each bone's body is kinematic and follows the bone; free, the
// bodies fall under their joints and carry the bones along. Its bodies are neither ground nor contacts for a
// character controller.

#include "platform/scene/Component.h"

#include <memory>
#include <vector>

class btTypedConstraint;

namespace korvel {

class Rigidbody;

class Ragdoll final : public Component {
public:
    Ragdoll();
    ~Ragdoll() override;

    /// A bone's body, jointed at its object's origin to its parent's body (none for the root bone). The swing limit
    /// bends the bone away from its axis; the twist limit turns it about the axis.
    void addBone(Rigidbody& body, Rigidbody* parent = nullptr, float swingDegrees = 45, float twistDegrees = 20);
    [[nodiscard]] std::vector<Rigidbody*> bodies() const;

    [[nodiscard]] bool animated() const { return m_animated; }
    void setAnimated(bool animated);

protected:
    void onDeactivate() override { removeJoints(); }
    void onDestroy() override { removeJoints(); }

private:
    struct Bone {
        Handle<Rigidbody> body;
        Handle<Rigidbody> parent;
        float swingDegrees;
        float twistDegrees;
    };

    void buildJoints();
    void removeJoints();

    std::vector<Bone> m_bones;
    std::vector<std::unique_ptr<btTypedConstraint>> m_joints;
    bool m_animated = true;
};

} // namespace korvel

#pragma once
// A box collider: size in the object's own units, about the collider's centre.

#include "platform/physics/Collider.h"

namespace korvel {

class BoxCollider final : public Collider {
public:
    [[nodiscard]] glm::vec3 size() const { return m_size; }
    void setSize(glm::vec3 size);

protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;

private:
    glm::vec3 m_size{1};
};

} // namespace korvel

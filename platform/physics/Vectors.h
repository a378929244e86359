#pragma once
// Conversions between glm and the physics library's vectors, for the physics sources. It names no
// library type, so it includes no library header: the target type is whatever the result initialises.

#include <glm/glm.hpp>

namespace korvel::physics {

struct VectorCast {
    glm::vec3 v;
    template <class V>
    operator V() const { // NOLINT: converts on purpose
        return V(v.x, v.y, v.z);
    }
};

inline VectorCast toBt(glm::vec3 v) {
    return {v};
}
template <class V>
glm::vec3 toGlm(const V& v) {
    return {v.x(), v.y(), v.z()};
}

} // namespace korvel::physics

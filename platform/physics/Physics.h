#pragma once
// Queries of the living physics world: rays and sphere overlaps, filtered by layer mask and by whether triggers count.

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace korvel {

class Collider;

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

class Physics {
public:
    static constexpr std::uint32_t kAllLayers = ~std::uint32_t(0);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// The nearest collider along the ray within maxDistance, on a layer of the mask. A ray that starts inside a
    /// collider does not hit that one.
    static std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider on a layer of the mask that overlaps the sphere, each once.
    static std::vector<Collider*> overlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    /// A bit for each of the layers given.
    static std::uint32_t mask(std::initializer_list<int> layers);
};

} // namespace korvel

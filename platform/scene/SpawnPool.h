#pragma once
// Reusable instances of templates, kept under this component's object (the pool's group). Spawning hands out a
// resting instance when there is one, else builds a new one; despawning hides an instance and keeps it for the next
// spawn of that name. An instance comes back in the state it was despawned in, and its components hear onActivate
// again, so each one restores what it needs there. Main thread only.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class SpawnPool final : public Component {
public:
    /// An active instance of the template at a world pose, under parent (the group when empty). Throws
    /// std::out_of_range for an unknown template.
    Handle<Object> spawn(std::string_view templatePath, glm::vec3 position, glm::quat rotation,
                         Handle<Object> parent = {});
    /// Hides an instance of this pool and keeps it for reuse, where it is; despawning it again does nothing. An object
    /// that this pool did not spawn is only hidden. Either way it stays readable, and a destroyed instance is
    /// forgotten.
    void despawn(Handle<Object> instance);
    /// Whether the object is an instance of this pool that is out (spawned and not despawned since).
    [[nodiscard]] bool isSpawned(const Object& instance) const;

private:
    struct Instance {
        Handle<Object> object;
        bool out = false;
    };
    Handle<Object> reuse(std::vector<Instance>& instances);

    std::map<std::string, std::vector<Instance>, std::less<>> m_instances; // by template path
};

} // namespace korvel

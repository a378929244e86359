#pragma once
// Small builders shared by the track's templates: colliders with their tag, and turning models.

#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>

#include <string>

namespace korvel {
class BoxCollider;
}

namespace velmora::parts {

/// A trigger box on object, tagged.
korvel::BoxCollider& trigger(korvel::Object& object, const char* tag, glm::vec3 size, glm::vec3 center);
/// A solid box on object, tagged.
korvel::BoxCollider& solid(korvel::Object& object, const char* tag, glm::vec3 size, glm::vec3 center);
/// A child that shows mesh and turns about its up axis.
korvel::Object& turning(korvel::Object& parent, korvel::MeshPtr mesh, glm::vec3 at, float degreesPerSecond = 120);
/// An empty child at a local position.
korvel::Object& child(korvel::Object& parent, std::string name, glm::vec3 at = glm::vec3(0));

} // namespace velmora::parts

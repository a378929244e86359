#pragma once
// Shared pieces of every model: the one material that all vertex-coloured meshes use, and a helper that hangs a
// mesh on an object.

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

#include <string>

namespace velmora {

/// The plain white material: the colour comes from the mesh, so renderers batch by mesh alone.
const korvel::MaterialPtr& plainMaterial();
/// The same, unlit: surfaces that glow at night keep their colour whatever the light.
const korvel::MaterialPtr& glowMaterial();
/// A material of its own colour times the vertex colours, for surfaces that change at run time (ground, cubes).
korvel::MaterialPtr tintMaterial(std::string name, korvel::Color colour);

/// A child of parent named name that draws mesh with the plain material, at a local position and Euler angles.
korvel::Object& addMesh(korvel::Object& parent, std::string name, korvel::MeshPtr mesh,
                        glm::vec3 position = glm::vec3(0), glm::vec3 euler = glm::vec3(0));
/// Draws mesh on object itself.
korvel::MeshRenderer& drawOn(korvel::Object& object, korvel::MeshPtr mesh,
                             const korvel::MaterialPtr& material = plainMaterial());

} // namespace velmora

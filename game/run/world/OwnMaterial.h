#pragma once
// The renderer's own material of an object, for the components that scroll its main texture ("_MainTex").

#include <memory>

namespace korvel {
class Material;
class Object;
} // namespace korvel

namespace velmora {

/// The object's renderer's own copy of its material, so that scrolling it leaves the shared one still; none without
/// a renderer.
[[nodiscard]] std::shared_ptr<korvel::Material> ownMaterial(const korvel::Object& object);

} // namespace velmora

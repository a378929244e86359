#pragma once
// Reads and writes the texture offset of a renderer's own material; harmless on an object without one.

#include <glm/glm.hpp>

namespace korvel {
class Object;
}

namespace velmora {

[[nodiscard]] glm::vec2 ownTextureOffset(const korvel::Object& object);
void setOwnTextureOffset(const korvel::Object& object, glm::vec2 offset);

} // namespace velmora

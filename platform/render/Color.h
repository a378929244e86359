#pragma once
// Colours as linear RGBA floats in 0 to 1, and the hex form the look is written in.

#include <glm/glm.hpp>

#include <cstdint>

namespace korvel {

using Color = glm::vec4;

/// A colour from 0xRRGGBB, opaque.
constexpr Color rgb(std::uint32_t hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, 1.0f};
}

} // namespace korvel

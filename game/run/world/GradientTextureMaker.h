#pragma once
// Builds a 512 x 1 texture that runs evenly through up to eight colours, for skies and grounds made at run time.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace korvel {
class Texture;
}

namespace velmora {

enum class TextureWrapMode { Clamp = 0, Repeat = 1 };
enum class FilterMode { Point = 0, Bilinear = 1 };

class GradientTextureMaker {
public:
    static constexpr int width = 512;
    static constexpr int height = 1;
    static constexpr std::size_t kMaxColours = 8;

    /// None for no colours; one colour gives a flat texture. Colours after the eighth are ignored.
    static std::shared_ptr<korvel::Texture> Create(const std::vector<glm::vec4>& colors,
                                                   TextureWrapMode textureWrapMode, FilterMode filterMode,
                                                   bool isLinear, bool hasMipMap);
    /// The texture's pixels, left to right; empty for no colours.
    [[nodiscard]] static std::vector<glm::vec4> pixels(const std::vector<glm::vec4>& colors);
};

} // namespace velmora

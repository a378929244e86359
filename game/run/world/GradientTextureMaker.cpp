/*
 * Samples a list of colours into one row of floating-point pixels, then packs that row into RGBA
 * bytes and makes a texture from it. Create gets its row from pixels, which calls evaluate once
 * per column. An empty row tells Create that there were no colours.
 */
#include "game/run/world/GradientTextureMaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/Texture.h"

namespace velmora {

namespace {

/// The colour at `t` (0 to 1) of keys spread evenly from 0 to 1.
glm::vec4 evaluate(const std::vector<glm::vec4>& keys, float t) {
    // One key has no neighbour to mix with, and size() - 2 below would wrap round.
    if (keys.size() == 1) return keys.front();
    const float span = static_cast<float>(keys.size() - 1);
    const float at = std::clamp(t, 0.0f, 1.0f) * span;
    // Stopping at the last key but one keeps low + 1 in range: with three keys and t = 1, at is 2,
    // low is held at 1 and the mix factor of 1 gives the last key.
    const auto low = std::min(static_cast<std::size_t>(at), keys.size() - 2);
    return glm::mix(keys[low], keys[low + 1], at - static_cast<float>(low));
}

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::vector<glm::vec4> GradientTextureMaker::pixels(const std::vector<glm::vec4>& colors) {
    if (colors.empty()) return {};
    const std::vector<glm::vec4> keys(colors.begin(), colors.begin() + std::min(colors.size(), kMaxColours));
    std::vector<glm::vec4> row(width);
    // The last column samples 511 / 512, so the row ends just short of the final colour.
    for (int x = 0; x < width; ++x) row[x] = evaluate(keys, static_cast<float>(x) / width);
    return row;
}

std::shared_ptr<korvel::Texture> GradientTextureMaker::Create(const std::vector<glm::vec4>& colors,
                                                              TextureWrapMode textureWrapMode, FilterMode filterMode,
                                                              bool /*isLinear*/, bool /*hasMipMap*/) {
    const std::vector<glm::vec4> row = pixels(colors);
    if (row.empty()) return nullptr;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(row.size() * 4);
    for (const glm::vec4& c : row)
        for (int i = 0; i < 4; ++i) rgba.push_back(toByte(c[i]));
    auto texture = korvel::Texture::fromPixels(width, height, rgba.data());
    texture->setWrap(textureWrapMode == TextureWrapMode::Repeat ? korvel::Texture::Wrap::Repeat
                                                                : korvel::Texture::Wrap::Clamp);
    texture->setFilter(filterMode == FilterMode::Point ? korvel::Texture::Filter::Nearest
                                                       : korvel::Texture::Filter::Linear);
    return texture;
}

} // namespace velmora

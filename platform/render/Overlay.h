#pragma once
// The 2D layer drawn over the 3D views: textured, tinted quads in canvas units (720 x 1280, y up, from the bottom
// left), each clipped to a rectangle. The UI fills it during the frame; the renderer draws it in order after every
// camera and then empties it. Main thread only.

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace korvel {

struct OverlayQuad {
    std::array<glm::vec2, 4> corners; // bottom left, bottom right, top right, top left (any shape)
    std::array<glm::vec2, 4> uvs{glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)};
    Color tint{1};
    TexturePtr texture;                       // empty: plain colour
    glm::vec4 clip{-1e9f, -1e9f, 2e9f, 2e9f}; // x, y, width, height in canvas units
};

class OverlayList {
public:
    static constexpr glm::vec2 kCanvasSize{720, 1280};

    void add(OverlayQuad quad) { m_quads.push_back(std::move(quad)); }
    /// An upright rectangle of canvas units with the whole texture on it.
    void addRect(glm::vec4 rect, Color tint, TexturePtr texture = {}, glm::vec4 clip = OverlayQuad{}.clip);
    [[nodiscard]] const std::vector<OverlayQuad>& quads() const { return m_quads; }
    void clear() { m_quads.clear(); }

private:
    std::vector<OverlayQuad> m_quads;
};

} // namespace korvel

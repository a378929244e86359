#pragma once
// What the UI draws in a frame: textured, tinted quads in canvas units (y up, from the bottom left), each clipped to
// a rectangle, in drawing order. Screen canvases come first, bottom canvas first; world canvases are listed apart,
// each with the map from its canvas units to the world.

#include "platform/ui/UiGeometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

/// RGBA pixels, 8 bits a channel, rows from the top, made on the CPU (rasterised text).
struct UiBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4
};

/// What a quad samples: an image file by path, pixels made in memory, or neither (plain colour).
struct UiTexture {
    std::string path;
    std::shared_ptr<const UiBitmap> bitmap;
    [[nodiscard]] bool plain() const { return path.empty() && !bitmap; }
    bool operator==(const UiTexture&) const = default;
};

struct UiQuad {
    std::array<glm::vec2, 4> corners; // bottom left, bottom right, top right, top left (any convex shape)
    std::array<glm::vec2, 4> uvs{glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)}; // v down
    Color tint{1};
    UiTexture texture;
    glm::vec4 clip{-1e9f, -1e9f, 2e9f, 2e9f}; // x, y, width, height in canvas units
};

struct UiWorldCanvas {
    glm::mat4 canvasToWorld{1.0f};
    std::vector<UiQuad> quads;
};

struct UiDrawList {
    /// The screen in canvas units and pixels per unit, to map quads to the view.
    glm::vec2 canvasSize{720, 1280};
    float pixelsPerUnit = 1;
    std::vector<UiQuad> quads;
    std::vector<UiWorldCanvas> worldCanvases;

    void clear() {
        quads.clear();
        worldCanvases.clear();
    }
};

} // namespace korvel

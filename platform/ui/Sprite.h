#pragma once
// A picture for an image: a texture, the part of it to show, its size in pixels and its nine-slice borders.

#include "platform/ui/UiDrawList.h"

#include <memory>

namespace korvel {

struct Sprite {
    UiTexture texture;
    /// The part of the texture shown, in texture fractions with v down (0 is the top row).
    UiRect uv{{0, 0}, {1, 1}};
    /// Pixels of the part shown; its native size in canvas units is this divided by pixelsPerUnit.
    glm::vec2 pixelSize{100, 100};
    /// Nine-slice borders in pixels: left, bottom, right, top.
    glm::vec4 border{0, 0, 0, 0};
    float pixelsPerUnit = 1;

    static std::shared_ptr<const Sprite> fromFile(std::string path, glm::vec2 pixelSize, glm::vec4 border = {}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture.path = std::move(path);
        sprite->pixelSize = pixelSize;
        sprite->border = border;
        return sprite;
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace korvel

#pragma once
// A ground or sky whose texture is a gradient made at run time, dark under the menu and lit in the run.

#include "game/run/world/GradientTextureMaker.h"
#include "platform/scene/Component.h"

#include <vector>

namespace velmora {

class GradientMaterial final : public korvel::Component {
public:
    std::vector<glm::vec4> colors;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    bool isLinear = false;
    bool hasMipMap = false;

    /// Black under the menu, white in the run.
    void SetColorAbedoGround(bool isMainMenu);
    void CreateGradientBG(bool isMenu);
};

} // namespace velmora

#pragma once
// A sprite shown in the world, tinted.

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace korvel {

class SpriteRenderer : public Component {
public:
    SpritePtr sprite;
    Color color{1};
};

} // namespace korvel

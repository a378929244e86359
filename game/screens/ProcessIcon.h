#pragma once
// A mission icon with an active and a normal picture; nothing in the game shows it.

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace velmora {

class ProcessIcon final : public korvel::Component {
public:
    korvel::Handle<korvel::Image> image;
    korvel::SpritePtr active;
    korvel::SpritePtr normal;

    void SetStatus(bool isActive) {
        if (auto* target = image.tryGet()) target->setSprite(isActive ? active : normal);
    }
};

} // namespace velmora

#pragma once
// A money pick-up or a negative item of the track: how much money it gives or takes, and its sound.

#include "platform/scene/Component.h"

#include <string>

namespace velmora {

class ObjectItem final : public korvel::Component {
public:
    int moneyUpdate = 0;
    bool PlayEmoji = false;
    std::string nameSound;
};

} // namespace velmora

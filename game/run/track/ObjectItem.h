#pragma once
// A money pick-up or a negative item of the track: how much money it gives or takes, and its sound.

#include "platform/scene/Component.h"

#include <string>

namespace velmora {

class ObjectItem final : public korvel::Component {
public:
    /// Played when picked up or hit.
    std::string nameSound;
    /// Negative for an item that costs money.
    int moneyUpdate = 0;
    /// A positive pick-up shows an emoji.
    bool PlayEmoji = true;
};

} // namespace velmora

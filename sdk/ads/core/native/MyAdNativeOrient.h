#pragma once
// Which picture of a promoted game a native slot shows, and the shared hold on a promoted game.

#include "sdk/core/PromoGameOb.h"

#include <memory>

namespace korvel {

enum class MyAdNativeOrient { Vertical = 0, Horizontal = 1 };

using PromoGamePtr = std::shared_ptr<PromoGameOb>;

} // namespace korvel

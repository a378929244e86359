#pragma once
// An end screen's component that holds nothing and does nothing; the lose screen's work is GameWaitContinue's.

#include "platform/scene/Component.h"

namespace velmora {

class GameOver final : public korvel::Component {};

} // namespace velmora

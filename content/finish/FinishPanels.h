#pragma once
// The finish's panels over the game: the billionaire's power bar and the second-choice buttons.

#include "platform/core/Handle.h"

namespace korvel {
class Object;
}

namespace velmora {

class UIController;

/// Builds both panels hidden on the screen canvas and hands them to UIController.
void buildFinishPanels(UIController& ui, korvel::Handle<korvel::Object> canvas);

} // namespace velmora

#pragma once
// Lifts the runner's status and money labels (and its emotes) over the top of the stack of notes on its back, so that a
// tall stack never hides them from the camera behind; over a very tall one they step aside instead of rising into the
// counters. With few notes they stay at their own places.

#include "platform/scene/Component.h"

#include <vector>

namespace velmora {

class PlayerController;

class LabelsOverNotes final : public korvel::Component {
public:
    struct Label {
        korvel::Handle<korvel::Object> canvas;
        float height = 0; // above the feet, with no notes in the way
    };

    korvel::Handle<PlayerController> runner;
    std::vector<Label> labels;

protected:
    void onLateUpdate() override;
};

} // namespace velmora

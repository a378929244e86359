#pragma once
// What a scripted ending films, read from the game's own state: the runner, the partner, the opponent or the house,
// by the ending and how far it has got. The camera check holds each shot to it.

#include "platform/core/Handle.h"
#include "platform/scene/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct Subject {
    std::string name; // "the runner", "the partner", ...
    korvel::Handle<korvel::Object> root;
    /// A building is its own shape, not the people and furniture laid out under it.
    bool withParts = true;
};

/// The ending playing now ("proposal", "tour, kiss", "fight", ...), or nothing between the tap to play and the
/// landing, and once an end screen has opened.
[[nodiscard]] std::optional<std::string> endingNow();
/// What the ending's camera films now.
[[nodiscard]] std::vector<Subject> subjectsNow();
/// The camera rig, whose parts are not scenery between the camera and its subject.
[[nodiscard]] korvel::Handle<korvel::Object> cameraRig();

} // namespace velmora

#pragma once
// Framing a stage of the world for a scripted shot: what a set of objects draws, and where a camera's rig goes so
// that the camera, looking the way it looks now, holds that stage in the middle of the frame.

#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

#include <optional>

namespace korvel {
class Camera;
class Object;
} // namespace korvel

namespace velmora {

class PlayerController;

/// Grows a box to hold another; an empty box takes the other whole.
void include(std::optional<korvel::Bounds>& box, const korvel::Bounds& more);

/// The box round everything the object and its shown children draw, or nothing when they draw nothing.
std::optional<korvel::Bounds> drawnBounds(const korvel::Object& object);

/// Where the camera's rig (its parent, or the camera itself) goes so that the camera, keeping its direction, has the
/// box's centre in the middle of the frame and every corner within `share` of the frame's half-width and half-height
/// from there. Moving straight there keeps the stage near the middle all the way. With `below`, a share of the
/// frame's half-height up to half of `share`, the centre sits that far under the middle, every corner still within
/// `share` of the frame's half-height.
glm::vec3 rigPositionFraming(const korvel::Object& rig, const korvel::Camera& camera, const korvel::Bounds& box,
                             float share, float below = 0);

/// Sends the runner's camera rig, taken off the runner, to film a box of the world seen the way the camera looks now:
/// over no seconds a cut, else a straight push in that keeps the box near the middle all the way. With a view, the
/// rig also turns, and the box is framed seen that way.
struct StageView {
    float pitch = 0; ///< degrees down from level
    float turn = 0;  ///< degrees added to the rig's heading
};
void filmStage(PlayerController& runner, const std::optional<korvel::Bounds>& stage, float share, float seconds,
               std::optional<StageView> view = std::nullopt, float below = 0);

} // namespace velmora

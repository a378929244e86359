#pragma once
// The estate's screen widgets, built over its scene: the back, view and build buttons, the tutorial hand, each
// decoration's upgrade canvas, the free-upgrade popup and the cloud cover.

#include "platform/core/Handle.h"

namespace korvel {
class Camera;
class Object;
} // namespace korvel

namespace velmora {
class BuildingScreen;
class Item;
} // namespace velmora

namespace velmora::estate {

/// The screen's canvases under the screen's object; fills the screen's fields.
void buildEstateUi(BuildingScreen& screen);
/// The upgrade canvas of an item: its pay and ad buttons and price, kept beside the item by the camera.
void buildUpgradeCanvas(BuildingScreen& screen, Item& item, korvel::Handle<korvel::Camera> camera,
                        korvel::Handle<korvel::Object> anchor);
/// The clouds' animator controller.
void registerEstateClouds();

inline constexpr const char* kCloudsController = "Animator/EstateClouds";

} // namespace velmora::estate

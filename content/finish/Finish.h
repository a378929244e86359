#pragma once
// The finish scene "SUPERFINISH": the multiplier ramp and what waits on top of it.

namespace korvel {
class Object;
}

namespace velmora {

/// The ramp's cubes, counted from the finish marker along the heading.
inline constexpr int kRampCubes = 25;
inline constexpr float kRampPitch = 3.498948f;
/// Cube 0 begins this far before the marker.
inline constexpr float kRampLead = 0.44f;
/// The height of a cube's top: about twice its index, and always under the runner's flight from the marker.
float rampCubeTop(int index);

/// House 5's building board, laid out in the finish scene's space under the house.
void buildingBoard(korvel::Object& house);

void registerFinish();

} // namespace velmora

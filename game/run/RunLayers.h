#pragma once
// The physics layers the run relies on: the road, ramps and cubes lie on the ground layer, which the runner's feet
// test.

#include <cstdint>

namespace velmora {

inline constexpr int kGroundLayer = 8;
inline constexpr std::uint32_t kGroundMask = std::uint32_t(1) << kGroundLayer;

} // namespace velmora

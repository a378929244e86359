#pragma once
// The estate: the pooled 3D scene template "Building" with its decorations, camera, screen and clouds, the models
// of every decoration look ("Estate/Fountain0" ...), and the cloud animation of its transitions.

namespace velmora {

void registerEstate();

} // namespace velmora

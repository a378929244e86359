#pragma once
// The lighting presets of the menu, the building screen and the seasonal event, as rows of one table.

#include "platform/core/Handle.h"

namespace korvel {
class Object;
}

namespace velmora {

enum class LightingPreset { Menu, Building, XMasOpen, XMasClose };

/// Applies a preset; the settings a preset leaves unchanged are not touched. `sun` is the directional light's object,
/// shown or hidden by the presets that say so.
void applyLighting(LightingPreset preset, const korvel::Handle<korvel::Object>& sun);

} // namespace velmora

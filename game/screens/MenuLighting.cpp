/*
 * Switches the scene's ambient colours, fog, shadows and sun by copying one table row into the
 * global render and quality settings. Since those settings are global, whatever a row leaves out
 * carries over from the preset applied before it.
 */
#include "game/screens/MenuLighting.h"

#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Object.h"

#include <optional>

namespace velmora {

using namespace korvel;

namespace {

// An empty optional means the preset has no say in that setting; the colours and the fog are
// always written.
struct Lighting {
    Color sky;
    Color equator;
    Color ground;
    bool fog;
    std::optional<bool> shadows;
    std::optional<float> shadowDistance;
    std::optional<bool> sunShown;
};

// Maps 0–255 channels to 0–1 with full opacity, so 51 becomes 0.2.
constexpr Color rgb255(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}

// The menu's pure white ambient shows the runner's colours as they are; the building screen is lit from a blue sky.
const Lighting kPresets[] = {
    {rgb255(255, 255, 255), rgb255(255, 255, 255), rgb255(255, 255, 255), true, std::nullopt, 60.0f, true},
    {rgb255(134, 156, 226), rgb255(88, 124, 177), rgb255(255, 255, 255), false, true, 1000.0f, false},
    {rgb255(204, 150, 150), rgb255(147, 82, 82), rgb255(46, 27, 23), false, std::nullopt, std::nullopt, std::nullopt},
    {rgb255(160, 193, 255), rgb255(255, 255, 255), rgb255(255, 255, 255), true, std::nullopt, std::nullopt,
     std::nullopt},
};

} // namespace

void applyLighting(LightingPreset preset, const Handle<Object>& sun) {
    // The enum value is the row number, so the table must keep the order of LightingPreset and
    // have a row for each value.
    const Lighting& row = kPresets[static_cast<int>(preset)];
    RenderSettings::setAmbientSkyColor(row.sky);
    RenderSettings::setAmbientEquatorColor(row.equator);
    RenderSettings::setAmbientGroundColor(row.ground);
    RenderSettings::setFog(row.fog);
    // Tests whether a value is present, not what it is: a stored false would still be applied.
    if (row.shadows) QualitySettings::setShadows(*row.shadows);
    if (row.shadowDistance) QualitySettings::setShadowDistance(*row.shadowDistance);
    if (row.sunShown)
        if (auto* light = sun.tryGet()) light->setActive(*row.sunShown);
}

} // namespace velmora

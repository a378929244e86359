#pragma once
// The look of the world as a whole: the ambient from sky to ground, the fog and the sky's gradient. Set by scenes
// and by the change of surroundings; the renderer reads it each frame. Main thread only.

#include "platform/render/Color.h"

namespace korvel {

struct SkyGradient {
    Color top = rgb(0x4FA8F0);
    Color horizon = rgb(0xCFEAF7);
    Color bottom = rgb(0xA8C8D8);
};

class RenderSettings {
public:
    // The ambient light by the direction a surface faces: up, sideways, down.
    static Color ambientSkyColor();
    static void setAmbientSkyColor(Color colour);
    static Color ambientEquatorColor();
    static void setAmbientEquatorColor(Color colour);
    static Color ambientGroundColor();
    static void setAmbientGroundColor(Color colour);

    /// Linear fog by distance from the camera.
    static bool fog();
    static void setFog(bool on);
    static Color fogColor();
    static void setFogColor(Color colour);
    static float fogStartDistance();
    static void setFogStartDistance(float distance);
    static float fogEndDistance();
    static void setFogEndDistance(float distance);

    /// What cameras that clear to the sky show.
    static const SkyGradient& sky();
    static void setSky(const SkyGradient& sky);

    /// Back to the defaults, as at start.
    static void reset();
};

} // namespace korvel

#pragma once
// How much drawing the device can afford: the quality level, the render scale of low-end devices, anti-aliasing and
// how far shadows reach. The renderer reads it each frame. Main thread only.

namespace korvel {

class QualitySettings {
public:
    static constexpr int kLevels = 3; // 0 low, 1 medium, 2 high

    static int qualityLevel();
    /// Clamped to the levels there are. Low draws at a lower render scale and without shadows.
    static void setQualityLevel(int level);
    /// The share of the screen's pixels drawn, from 0.25 to 1, before scaling up to the screen.
    static float renderScale();
    static void setRenderScale(float scale);
    /// 0 (off) or 4 samples a pixel.
    static int antiAliasing();
    static void setAntiAliasing(int samples);
    static float shadowDistance();
    static void setShadowDistance(float distance);
    static bool shadows();
    static void setShadows(bool on);

    static void reset();
};

} // namespace korvel

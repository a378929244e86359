#pragma once
// Decides once per run whether the device is low-end, by model name, hardware or score, and then lowers frame rate
// and render scale, hides the banner and cleans memory now and then.

#include "platform/scene/Component.h"

namespace korvel {

class AutoPerformanceOptimizer : public Component {
public:
    static Handle<AutoPerformanceOptimizer> Instance;

    float lowEndRenderScale = 0.75f;
    int lowEndTargetFPS = 30;
    int lowRamThresholdMB = 3000;
    float highEndRenderScale = 1;
    int highEndTargetFPS = 60;
    int FPSDetectLowEnd = 30;

    [[nodiscard]] bool devicesIsLowEnd() const { return m_devicesIsLowEnd; }

    [[nodiscard]] bool IslowDeviceByName() const;
    [[nodiscard]] bool IsLowEndDevice() const;
    [[nodiscard]] bool IslowDeviceByScore() const;
    void ApplyLowEndSettings(int type);
    void ApplyHighEndSettings();
    [[nodiscard]] static int GetAndroidAPILevel();
    void getNormalSetting() const {}

protected:
    void onCreate() override;
    void onStart() override;

private:
    Routine PeriodicMemoryCleanup();

    bool m_devicesIsLowEnd = false;
};

} // namespace korvel

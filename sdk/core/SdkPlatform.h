#pragma once
// What the SDK reaches of the platform beyond the engine and the app's services (settings, assets, data folder, HTTP):
// the clock as other threads may read it, the image codec, the device's facts and a few hooks into the app. The app
// fills one in and installs it before the first scene; tests install their own.

#include "platform/core/Clock.h"
#include "platform/render/PixelImage.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace korvel {

class ImageCodec;

/// The device as the SDK's low-end tests and screen tests see it.
struct DeviceFacts {
    std::string model = "VELMORA PHONE V1";
    int memoryMB = 8192;
    int processorCount = 8;
    int processorMHz = 2800;
    std::string graphicsDevice = "Adreno (TM) 740";
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420;
    /// The safe area in pixels, y up from the bottom edge; a zero size means the whole screen.
    int safeX = 0;
    int safeY = 0;
    int safeWidth = 0;
    int safeHeight = 0;
    std::string uniqueIdentifier = "velmora-desktop-device";
};

struct SdkPlatform {
    const Clock* clock = nullptr;
    const ImageCodec* images = nullptr;
    DeviceFacts device;
    /// Whether the primary pointer (a touch or the left button) is held in this frame; no input counts as no.
    std::function<bool()> primaryPointerHeld;
    /// The frame as drawn, once it is complete; nothing without a renderer.
    std::function<PixelImage()> captureScreen;
    /// Asks the engine to release assets that nothing references.
    std::function<void()> unloadUnusedAssets;
    /// Asks for a screen of that many pixels; nothing where the window keeps its own size.
    std::function<void(int width, int height, bool fullScreen)> setScreenResolution;

    /// Installs (nullptr uninstalls) on the main thread. Uninstalling also resets the SDK's process-wide state, so
    /// an app started again on the same data folder begins as a fresh process would.
    static void install(SdkPlatform* platform);
    /// Throws std::logic_error when none is installed.
    static SdkPlatform& current();
    [[nodiscard]] static bool exists();
    /// Whether the caller runs on the thread that installed the platform.
    [[nodiscard]] static bool onMainThread();
};

} // namespace korvel

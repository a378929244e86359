#pragma once
// Ends a canvas under the notch, once, when it starts.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <functional>

namespace korvel {

class CanvasPropertyOverrider : public Component {
public:
    bool isSafeCanvas = true;
    static inline int navigationBarHeight = 0;

    void UpdateCanvasProperty();
    /// Reads the navigation bar's height from the host activity's resources; Java failures reach the caller.
    static void GetNavigationBarHeight();
    /// Hands work to the Android UI thread.
    static void RunOnAndroidUiThread(std::function<void()> target);
    /// (0, 0, 0, navigation bar height).
    [[nodiscard]] static glm::vec4 offset() { return {0, 0, 0, navigationBarHeight}; }

protected:
    void onStart() override { UpdateCanvasProperty(); }
};

} // namespace korvel

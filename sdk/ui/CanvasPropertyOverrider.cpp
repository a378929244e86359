/*
 * Lowers a canvas's top anchor to the safe area's top edge, and offers two static bridges to
 * Android: one reads the navigation bar height into a shared field that offset() hands out, the
 * other posts work to the UI thread through a Java proxy. The height stays 0 until
 * GetNavigationBarHeight has found one, so call it before relying on offset().
 */
#include "sdk/ui/CanvasPropertyOverrider.h"

#include "platform/java/JavaClass.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaRuntime.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/ui/SafeAreaAdjust.h"

namespace korvel {

void CanvasPropertyOverrider::UpdateCanvasProperty() {
    if (!isSafeCanvas) return;
    auto* rect = object().get<RectTransform>();
    const auto top = safeAreaTop();
    if (!rect || !top) return;
    // A top edge at 2280 on a 2400 pixel high screen gives an anchor of 0.95. A value from
    // safeAreaTop implies that the platform exists and the screen height is above 0, which this
    // line needs.
    rect->setAnchorMax({1, *top / static_cast<float>(SdkPlatform::current().device.screenHeight)});
}

void CanvasPropertyOverrider::GetNavigationBarHeight() {
    JavaObject activity = JavaRuntime::currentActivity();
    JavaObject resources = activity.call<JavaObject>("getResources");
    const int id = resources.call<int>("getIdentifier", "navigation_bar_height", "dimen", "android");
    // Android answers 0 for a resource it does not know; the stored height then keeps its earlier
    // value.
    if (id > 0) navigationBarHeight = resources.call<int>("getDimensionPixelSize", id);
    resources.release();
    activity.release();
}

namespace {

/// A java.lang.Runnable that runs one piece of work.
class Runnable final : public JavaProxy {
public:
    explicit Runnable(std::function<void()> work) : JavaProxy("java.lang.Runnable"), m_work(std::move(work)) {}
    // Disconnects here and not in the base destructor, because by then m_work is gone and invoke
    // no longer resolves to this class.
    ~Runnable() override { disconnect(); }
    JavaValue invoke(std::string_view method, const JavaArgs& args) override {
        if (method != "run") return JavaProxy::invoke(method, args);
        if (m_work) m_work();
        return {};
    }

private:
    std::function<void()> m_work;
};

} // namespace

void CanvasPropertyOverrider::RunOnAndroidUiThread(std::function<void()> target) {
    // Java holds the runnable until it has run, so it lives as long as the app.
    static std::vector<std::unique_ptr<Runnable>> handedOver;
    // Stored before the call, and by pointer, so the runnable's address stays the same when the
    // vector grows.
    handedOver.push_back(std::make_unique<Runnable>(std::move(target)));
    JavaRuntime::currentActivity().call("runOnUiThread", static_cast<const JavaProxy&>(*handedOver.back()));
}

} // namespace korvel

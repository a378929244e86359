#pragma once
// Placeholder panels that stand for ads in runs without the ad networks: a full-screen panel, a rewarded panel, a
// 300 x 250 rectangle and an overlay that waits for an interstitial. Nothing drives them on the device.

#include "platform/scene/Component.h"
#include "sdk/ads/core/AdTypes.h"

#include <functional>
#include <string>

namespace korvel {

class Button;
class Image;
class RectTransform;
class Text;

/// The controls of the full-screen panel.
class FullEditorCtr : public Component {
public:
    Handle<Button> bt;
    Handle<Image> img;
    Handle<Text> txt;
};

/// The controls of the rewarded panel.
class GiftEditorCtr : public Component {
public:
    Handle<Text> txt;
};

/// Waits up to 3 s for an interstitial of a placement: 1 when one is ready, 0 when the wait ran out.
class LoadingAdsCtr : public Component {
public:
    static constexpr float kWaitSeconds = 3.0f;
    using onSHowPgr = std::function<void(int)>;

    std::string placement;
    onSHowPgr _cb;

    void showPgr(std::string pl, onSHowPgr cb);

protected:
    void onActivate() override;
    void onUpdate() override;

private:
    void finish(int state);
    Routine waitOut();
};

class AdsEditorCtr : public Component {
public:
    Handle<Object> adsEditor;
    Handle<FullEditorCtr> fullEditor;
    Handle<GiftEditorCtr> giftEditor;
    Handle<LoadingAdsCtr> loadingAdsCtr;
    Handle<RectTransform> rectEditor;
    bool isFullEditorLoaded = false, isFullEditorLoading = false;
    bool isGiftEditorLoaded = false, isGiftEditorLoading = false;

    void loadFullEditor() {}
    void loadGiftEditor() {}
    void showFullEditor();
    void showGiftEditor();
    void showRect(AD_BANNER_POS location, float width, int maxH, float dxCenter, float dyVertical);
    void hideRect();

protected:
    void onStart() override;
};

} // namespace korvel
